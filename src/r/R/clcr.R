# Each function computes its equation's rows by the CLcr program's own command, as the CSV batch
# computes them; its arguments are the columns of the batch's file, each a vector of the same
# length or a single value for every row (NULL: left out).

cockcroft_gault <- function(age, weight, creatinine, sex, female_factor = NULL)
    calculate("cockcroft_gault", as.list(environment()))

jelliffe <- function(age, weight, creatinine, sex)
    calculate("jelliffe", as.list(environment()))

sanaka <- function(weight, albumin, creatinine, sex)
    calculate("sanaka", as.list(environment()))

paediatric <- function(height, weight, creatinine)
    calculate("paediatric", as.list(environment()))

egfr <- function(age, sex, creatinine = NULL, cystatin_c = NULL, height = NULL, weight = NULL,
                 round_up_creatinine = NULL)
    calculate("egfr", as.list(environment()))

paediatric_egfr <- function(age, sex, months = NULL, height = NULL, creatinine = NULL,
                            cystatin_c = NULL, beta2_microglobulin = NULL, weight = NULL)
    calculate("paediatric_egfr", as.list(environment()))

measured_clearance <- function(urine_creatinine, urine_volume, creatinine, collection_hours = NULL,
                               height = NULL, weight = NULL)
    calculate("measured_clearance", as.list(environment()))

# A patient's eGFR course as `clcr egfr-slope` computes it: the eGFR at each date (Date, or texts
# as 2024-04-01, 2024/4/1, 2024年4月1日, 令和6年4月1日) with cystatin C where given, the age from
# the birth date or the age at the first date; one row of the course's figures, slope_note,
# message and warnings.
egfr_slope <- function(date, creatinine, sex, birth_date = NULL, age_at_first = NULL,
                       cystatin_c = NULL) {
    text <- function(value) if (is.null(value) || is.na(value)) "" else as.character(value)
    as_frame(.Call(clcrTrend, column_of(as.character(date)), column_of(creatinine),
                   if (is.null(cystatin_c)) NULL else column_of(cystatin_c), text(sex),
                   text(birth_date), text(age_at_first)))
}

# A column as the native routine takes it: numbers (a choice TRUE/FALSE as 1/0), or the distinct
# texts with each row's code, -1 where there is none.
column_of <- function(values) {
    if (is.logical(values) || is.numeric(values))
        return(as.double(values))
    if (is.factor(values))
        return(list(cells = levels(values), codes = ifelse(is.na(values), -1L, as.integer(values) - 1L)))
    values <- as.character(values)
    cells <- unique(values)
    list(cells = cells, codes = match(values, cells) - 1L)
}

# The columns as a data frame of rows, as many as the longest column has (a single value stands
# for every row).
as_frame <- function(columns)
    structure(columns, class = "data.frame",
              row.names = .set_row_names(max(0L, lengths(columns))))

calculate <- function(function_name, arguments) {
    missing <- vapply(arguments, identical, logical(1), quote(expr = ))
    if (any(missing))
        stop(sprintf("%s(): argument \"%s\" is missing, with no default", function_name,
                     names(arguments)[missing][1]), call. = FALSE)
    arguments <- Filter(Negate(is.null), arguments)
    columns <- lapply(arguments, column_of)
    as_frame(.Call(clcrCalculate, function_name, names(columns), unname(columns)))
}

# The rows of a data frame computed as `clcr batch` computes a CSV file's: its columns named as
# the file's header names them (English or Japanese, an equation column), each row by the equation
# it names. The result has the batch's output columns: the frame's own, then every result column
# (numbers, NA where a row has none), message and warnings.
clcr_batch <- function(frame) {
    stopifnot(is.data.frame(frame))
    columns <- lapply(frame, column_of)
    result <- .Call(clcrBatch, names(frame), unname(columns), unname(as.list(frame)))
    structure(result, class = "data.frame", row.names = attr(frame, "row.names"))
}

# The generated file of patients of every command (sound rows only) and what `clcr batch` writes
# for it, when the test run names the program and the generator (tests/r).

read_cells <- function(path)
    read.csv(path, colClasses = "character", na.strings = character(0), check.names = FALSE,
             encoding = "UTF-8")

generated_file <- function(seed, japanese_header = FALSE) {
    program <- Sys.getenv("CLCR_PROGRAM")
    writer <- Sys.getenv("CLCR_WRITE_PATIENTS")
    skip_if(program == "" || writer == "", "CLCR_PROGRAM and CLCR_WRITE_PATIENTS are not set")
    path <- tempfile(fileext = ".csv")
    output <- tempfile(fileext = ".csv")
    arguments <- c(seed, 30000, path, if (japanese_header) "--japanese-header")
    stopifnot(system2(writer, arguments) == 0)
    # 1: some rows have a message, as generated rows do.
    status <- system2(program, c("batch", path, "--output", output), stderr = FALSE)
    stopifnot(status %in% c(0, 1))
    list(cells = read_cells(path), expected = read_cells(output))
}

# Where a computed column differs from the batch's texts: a number must be the value of the
# batch's cell (NA for an empty one), a text the cell itself (NA for an empty one).
differences <- function(computed, expected, columns = names(computed)) {
    found <- character(0)
    for (column in columns) {
        value <- computed[[column]]
        cell <- expected[[column]]
        wanted <- if (is.numeric(value)) ifelse(cell == "", NA_real_, suppressWarnings(as.numeric(cell))) else cell
        given <- if (is.numeric(value)) value else ifelse(is.na(value), "", value)
        differ <- which(!(given == wanted | (is.na(given) & is.na(wanted))) | xor(is.na(given), is.na(wanted)))
        if (length(differ) > 0)
            found <- c(found, sprintf("%s, row %d: %s where the batch wrote \"%s\"", column,
                                      differ[1], format(given[differ[1]]), cell[differ[1]]))
    }
    found
}

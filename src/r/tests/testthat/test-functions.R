test_that("a single value stands for every row, and figures are rounded as the window shows them", {
    result <- cockcroft_gault(c(60, 70, 80), 50, 0.8, "male")
    expect_identical(names(result), c("clcr_ml_min", "clcr_l_hr", "message", "warnings"))
    expect_identical(result$clcr_ml_min, c(69.4, 60.8, 52.1))
    expect_identical(result$clcr_l_hr, c(4.17, 3.65, 3.12))
    # 74.25 exactly, rounded half away from zero.
    expect_identical(cockcroft_gault(68, 74.25, 1, "M")$clcr_ml_min, 74.3)
    expect_identical(cockcroft_gault(60, 50, 0.8, "female", female_factor = 0.80)$clcr_ml_min, 55.6)
})

test_that("numbers, texts and factors give what their cells give", {
    from_numbers <- jelliffe(c(60, 45), c(50, 60), c(0.8, 1.2), factor(c("M", "F")))
    from_texts <- jelliffe(c("60", "４５"), c("50", "60"), c("0.8", "1.2"), c("男", "女"))
    expect_identical(from_numbers, from_texts)
})

test_that("refused rows have NA and their message", {
    result <- cockcroft_gault(c(60, NA, -5, 60, 60), 50, 0.8, c("M", "F", "M", NA, "x"))
    expect_identical(is.na(result$clcr_ml_min), c(FALSE, TRUE, TRUE, TRUE, TRUE))
    expect_identical(result$message, c("", "年令を入力して下さい", "年令を正しく入力して下さい",
                                       "性別を入力して下さい", "sex \"x\" is neither male nor female"))
})

test_that("words, choices and missing words", {
    result <- egfr(60, c("male", "female"), creatinine = 0.8, round_up_creatinine = c(TRUE, FALSE))
    expect_identical(result$gfr_category, c("G2", "G3a"))
    expect_true(all(is.na(result$egfr_cys)))
    expect_identical(result$recommended_weight, c(NA_character_, NA_character_))
})

test_that("arguments that do not fit", {
    expect_error(cockcroft_gault(60, 50, 0.8), "\"sex\" is missing")
    expect_error(cockcroft_gault(c(60, 70), c(50, 60, 70), 0.8, "M"), "differ in length")
    expect_error(clcr_batch(data.frame(age = 60)), "equation")
})

test_that("every command has its function, with the command's inputs as its arguments", {
    commands <- .Call(clcr:::clcrFunctions)
    exported <- setdiff(getNamespaceExports("clcr"), c("clcr_batch", "egfr_slope"))
    expect_setequal(exported, names(commands))
    for (name in names(commands)) {
        arguments <- formals(getExportedValue("clcr", name))
        expect_identical(names(arguments), names(commands[[name]]), label = name)
        optional <- vapply(arguments, is.null, logical(1))
        expect_identical(unname(optional), unname(commands[[name]]), label = name)
    }
})

test_that("egfr_slope gives the course's figures, as the command does", {
    course <- egfr_slope(as.Date(c("2024-01-01", "2024-07-01", "2025-01-01")), c(1.0, 1.1, 1.2),
                         "M", age_at_first = 60)
    expect_equal(nrow(course), 1)
    expect_identical(course$values, 3)
    expect_identical(course$years, 1)
    # eGFRcreat 59.9, 54.0 and 48.8 a year apart, as `clcr egfr-slope` gives them.
    expect_identical(course$egfr_slope, -11.1)
    expect_identical(c(course$egfr_slope_ci_lower, course$egfr_slope_ci_upper), c(-16.6, -5.5))
    expect_identical(course$message, "")
    expect_match(course$warnings, "急速な低下")
    failed <- egfr_slope(c("2024-01-01", "2024-06-01"), c("1.0", "x"), "M", age_at_first = 50)
    expect_identical(failed$message, "row 2, creatinine: 血清Cr値を正しく入力して下さい")
    expect_true(is.na(failed$egfr_slope))
})

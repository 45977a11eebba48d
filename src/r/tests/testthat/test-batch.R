test_that("clcr_batch gives the batch's columns and cells for every command's rows", {
    for (file in list(generated_file(1), generated_file(2, japanese_header = TRUE))) {
        computed <- clcr_batch(file$cells)
        expect_identical(names(computed), names(file$expected))
        expect_equal(nrow(computed), 30000)
        expect_identical(differences(computed, file$expected), character(0))
        expect_gt(length(unique(computed$message)), 20)
    }
})

test_that("each function gives its rows of the batch", {
    file <- generated_file(1)
    functions <- sapply(names(.Call(clcr:::clcrFunctions)), getExportedValue, ns = "clcr")
    for (name in names(functions)) {
        rows <- file$cells$equation == gsub("_", "-", name)
        expect_gt(sum(rows), 100)
        arguments <- lapply(names(formals(functions[[name]])), function(parameter)
            file$cells[rows, parameter])
        names(arguments) <- names(formals(functions[[name]]))
        computed <- do.call(functions[[name]], arguments)
        expect_identical(differences(computed, file$expected[rows, ]), character(0), label = name)
    }
})

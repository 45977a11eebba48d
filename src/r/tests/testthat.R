library(testthat)
library(clcr)

test_check("clcr")

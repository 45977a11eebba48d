"""Creatinine clearance and the Japanese eGFR, computed as the CLcr program computes them.

Each equation's function takes scalars, numpy arrays or pandas Series of equal length and returns
a pandas DataFrame of the CSV batch's result columns (numbers, NaN where a row is refused),
message and warnings; batch(frame) computes a DataFrame's rows as `clcr batch` computes a CSV
file's. The rows are computed by the program's own code, in C++ (the native module _clcr).
"""

import functools as _functools

from clcr import _clcr

__version__ = _clcr.__version__


def _public(name):
    """The native function as one of this module's own, which pickles by its name, as Dask sends
    a function to its workers."""
    native = getattr(_clcr, name)

    @_functools.wraps(native)
    def function(*args, **kwargs):
        return native(*args, **kwargs)

    function.__module__ = __name__
    function.__qualname__ = name
    return function


for _name in _clcr.functions:
    globals()[_name] = _public(_name)

__all__ = list(_clcr.functions)

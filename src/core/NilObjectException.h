#pragma once

#include <stdexcept>
#include <string>

// The failure for a missing object: a control looked up by a name the window does not have, or an
// object that is required but absent. It is caught by the application's catch-all, never by the
// event loop.
class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

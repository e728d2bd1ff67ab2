#pragma once
// The error that ends a user's action and is shown to the user by the default error report.
// Its message is Slovak and names the file (and the line, where there is one).

#include <stdexcept>
#include <string>

class TUserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

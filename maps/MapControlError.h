// The one failure of the stand-in map controls: a classic error number that
// the map windows show after "エラーコード:".
#pragma once

#include <exception>

struct MapControlError : std::exception {
    enum Code : int {
        Overflow = 6,        // a number too large for its member
        TypeMismatch = 13,   // a text part that is no number
        InvalidValue = 380,  // a value outside its member's range
    };
    explicit MapControlError(int c) : code(c) {}
    const char* what() const noexcept override { return "map control error"; }
    int code;
};

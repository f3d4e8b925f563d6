#pragma once

#include <deque>
#include <string>

namespace CSVParse {

// Column names that differ by a number ("Lv0_Income", "Lv1_Income", ...), each made once and kept where
// it lies: a table finds a column quickest by name texts it was asked with before, so readers that walk
// numbered columns row after row ask with these instead of names made on the fly.
class NumberedColumns {
public:
    NumberedColumns(std::string before, std::string after);

    // The name `before` + `number` (from 0) + `after`.
    const std::string& operator()(int number);

private:
    std::string before_;
    std::string after_;
    // By number; a deque keeps the names made earlier where they lie as it grows.
    std::deque<std::string> names_;
};

}  // namespace CSVParse

#pragma once
// A level build that cannot go on: the project or the fixed floor-data table asks for something
// the level tables cannot hold or would refer to data that does not exist. The build stops with
// what() as its message and writes nothing.
#include <stdexcept>
#include <string>

namespace vm {

class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vm

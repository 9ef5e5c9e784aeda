#pragma once

namespace qv::test {

// What a test's exit function throws in place of ending the process.
struct Ended {
    int code;
};

} // namespace qv::test

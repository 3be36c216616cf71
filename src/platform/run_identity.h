// A number that tells this run of the program from every other run, on
// this host or another one sharing its disks.
#pragma once
#include <cstdint>

namespace platform {

uint64_t runIdentity();

}  // namespace platform

#pragma once

#include "platform/host_options.h"

namespace tallyroot {

// ParseHostOptions on main's arguments with standard output and standard
// error; when the program goes on, the drives are mapped (MapDrive). The
// printer target stays the host path it is.
HostOptions ReadHostOptions(int argc, const char* const* argv);

}  // namespace tallyroot

/*
 * Checks that host errno values collapse into a few run-time error numbers, errno 0 giving 75, and
 * that a raised error follows errno.
 */
#include "platform/host_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/support/raised_error.h"

namespace tallyroot {
namespace {

TEST(ErrorNumberForErrno, TurnsHostCodesIntoRunTimeErrors) {
  const struct {
    int host_errno;
    int number;
  } cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 70}, {EPERM, 70},  {EROFS, 70}, {ENOSPC, 61},
      {EDQUOT, 61}, {EFBIG, 61},   {EMFILE, 67}, {ENFILE, 67}, {EIO, 57},   {ENAMETOOLONG, 64},
      {EISDIR, 75}, {EBUSY, 75},   {ELOOP, 75},  {0, 75},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorNumberForErrno(c.host_errno), c.number) << c.host_errno;

  // The raise gets only an empty argument, so errno must be set just before it.
  errno = ENOSPC;
  EXPECT_EQ(testing::RaisedError([] { RaiseHostError({}); }), 61);
}

}  // namespace
}  // namespace tallyroot

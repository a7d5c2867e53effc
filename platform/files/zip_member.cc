/*
 * Reads one member of a zip archive as a ByteStream through libzip. OpenZipMember opens the
 * archive, then the member, and hands both handles to a ZipMember, which decompresses on demand
 * and releases them when destroyed. A failed open gives null and a text in `problem` instead of a
 * raised error.
 */
#include "platform/files/zip_member.h"

#include <zip.h>

namespace tallyroot {

namespace {

// Starts a local file header; an archive without entries has none and does not match.
constexpr std::string_view kZipMagic = "PK\x03\x04";

class ZipMember final : public ByteStream {
 public:
  ZipMember(zip_t* archive, zip_file_t* member) : archive_(archive), member_(member) {}
  ~ZipMember() override {
    // The member reads through the archive, so it is closed first.
    zip_fclose(member_);
    zip_discard(archive_);
  }
  ZipMember(const ZipMember&) = delete;
  ZipMember& operator=(const ZipMember&) = delete;

  std::size_t Read(char* buffer, std::size_t size) override {
    const zip_int64_t got = zip_fread(member_, buffer, size);
    // A damaged member ends where its data stops making sense, as a cut file
    // ends where its bytes stop.
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }

 private:
  zip_t* archive_;
  zip_file_t* member_;
};

}  // namespace

bool StartsZipArchive(std::string_view prefix) { return prefix.starts_with(kZipMagic); }

std::unique_ptr<ByteStream> OpenZipMember(const std::string& host_path, std::string_view member,
                                          std::string& problem) {
  int error = 0;
  zip_t* archive = zip_open(host_path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, error);
    problem = std::string("not a readable zip archive: ") + zip_error_strerror(&reason);
    zip_error_fini(&reason);
    return nullptr;
  }
  // libzip wants a terminated string, which a string_view need not be.
  const std::string name(member);
  zip_file_t* file = zip_fopen(archive, name.c_str(), ZIP_FL_ENC_GUESS);
  if (file == nullptr) {
    problem = "the archive holds no " + name;
    // No ZipMember owns the archive yet, so it is released here.
    zip_discard(archive);
    return nullptr;
  }
  return std::make_unique<ZipMember>(archive, file);
}

}  // namespace tallyroot

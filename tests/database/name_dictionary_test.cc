#include "database/name_dictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::TempFolder;
using testing::WriteBytes;

// One 21-byte node: LeftLink, the text ended by zero bytes, RightLink.
std::string Node(std::int16_t left, std::string_view text, std::int16_t right) {
  std::string bytes(21, '\0');
  bytes[0] = static_cast<char>(left & 0xFF);
  bytes[1] = static_cast<char>((left >> 8) & 0xFF);
  bytes.replace(2, text.size(), text);
  bytes[19] = static_cast<char>(right & 0xFF);
  bytes[20] = static_cast<char>((right >> 8) & 0xFF);
  return bytes;
}

// A folder whose NAME2.DAT holds `nodes`, node 0 first.
class Dictionary {
 public:
  explicit Dictionary(const std::vector<std::string>& nodes) {
    std::string file;
    for (const std::string& node : nodes) file += node;
    WriteBytes(folder_.File("NAME2.DAT"), file);
  }
  std::int16_t Find(std::string_view text) const {
    return SearchNameDictionary(folder_.DatabaseFolder(), text);
  }

 private:
  TempFolder folder_;
};

struct Lookup {
  std::string text;
  std::int16_t node;
};

TEST(SearchNameDictionaryTest, WalksTheTreeWithoutRegardToCase) {
  // SMITH at the root; a prefix of it to the left, a longer text to the right;
  // an accented letter (code page 437 byte 0x8E) sorts after every ASCII one.
  const Dictionary dictionary({Node(0, "", 0), Node(2, "Smith", 3), Node(0, "SMIT", 0),
                               Node(0, "smithson", 4),
                               Node(0,
                                    "\x8E"
                                    "ngel",
                                    0)});
  const Lookup cases[] = {
      {"Smith", 1},
      {"smith", 1},
      {"SMITH", 1},
      {"sMiTh", 1},
      {"smit", 2},
      {"SMITHSON", 3},
      {"Smithson", 3},
      {"\x8E"
       "NGEL",
       4},
      {"\x8E"
       "ngel",
       4},
      {"Smith ", 0},  // a trailing blank is part of the text
      {" Smith", 0},
      {"\x84"
       "ngel",
       0},  // accented letters are not folded
      {"Angel", 0},
      {"Smi", 0},
      {"Zed", 0},
      {"", 0},
  };
  for (const Lookup& lookup : cases) {
    EXPECT_EQ(dictionary.Find(lookup.text), lookup.node) << '"' << lookup.text << '"';
  }
}

TEST(SearchNameDictionaryTest, SingleNodeAndEmptyDictionariesFindOnlyWhatTheyHold) {
  const Dictionary single({Node(0, "", 0), Node(0, "Smith", 0)});
  EXPECT_EQ(single.Find("SMITH"), 1);
  EXPECT_EQ(single.Find("Jones"), 0);
  EXPECT_EQ(single.Find("Taylor"), 0);

  const Dictionary only_node_zero({Node(0, "", 0)});
  EXPECT_EQ(only_node_zero.Find("Smith"), 0);
}

TEST(SearchNameDictionaryTest, MissingFileIsCreatedEmptyAndFindsNothing) {
  TempFolder folder;
  EXPECT_EQ(SearchNameDictionary(folder.DatabaseFolder(), "Smith"), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.File("NAME2.DAT")));
  EXPECT_EQ(std::filesystem::file_size(folder.File("NAME2.DAT")), 0u);
}

TEST(SearchNameDictionaryTest, DamagedLinksFindNothingOrRaise63) {
  // Node 1 goes left to 2, which goes right back to 1; node 3 loops on itself;
  // a link past the end reads an empty node.
  const Dictionary looping(
      {Node(0, "", 0), Node(2, "M", 3), Node(0, "F", 1), Node(0, "T", 3), Node(0, "", 0)});
  EXPECT_EQ(looping.Find("G"), 0);
  EXPECT_EQ(looping.Find("Z"), 0);
  EXPECT_EQ(looping.Find("F"), 2);

  const Dictionary past_end({Node(0, "", 0), Node(0, "M", 500)});
  EXPECT_EQ(past_end.Find("Z"), 0);

  const Dictionary negative({Node(0, "", 0), Node(-1, "M", 32767)});
  for (const char* text : {"A", "Z"}) {
    EXPECT_EQ(RaisedError([&] { negative.Find(text); }), 63) << text;
  }
}

TEST(SearchNameDictionaryTest, FindsEveryTextOfABuiltDictionary) {
  TempFolder folder;
  std::string description;
  std::vector<std::string> names;
  for (int k = 0; k < 300; ++k) {
    names.push_back("Name" + std::to_string(k * 7919 % 1000));
    description += "name " + names.back() + "\n";
  }
  folder.Build(description);
  for (const std::string& name : names) {
    EXPECT_NE(SearchNameDictionary(folder.DatabaseFolder(), name), 0) << name;
  }
}

}  // namespace
}  // namespace tallyroot

#include "tools/name_tree.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "database/bytes.h"
#include "database/layout.h"
#include "dates/upper_case.h"

namespace tallyroot {
namespace {

constexpr int kNone = -1;
// The highest node a reader can fetch: node 32767 wraps to record -32768.
constexpr int kHighestNode = 32766;
// A 17-byte text has its terminator in the low byte of RightLink, so the
// right child of such a node must have a number that is a multiple of this.
constexpr int kLowByteSpan = 256;

struct Entry {
  std::string text;
  std::string capitals;
  int left = kNone;
  int right = kNone;
  int node = 0;
};

// Links entries [first, last) of the sorted list into a balanced subtree and
// gives its root.
int Link(std::vector<Entry>& entries, int first, int last) {
  if (first >= last) return kNone;
  const int middle = first + (last - first) / 2;
  entries[middle].left = Link(entries, first, middle);
  entries[middle].right = Link(entries, middle + 1, last);
  return middle;
}

// Numbers the nodes in preorder, so the root is node 1. The right child of
// a 17-byte text takes the next free multiple of 256 (the numbers between
// stay empty, unreachable nodes); every other node the next ordinary number.
class Numbering {
 public:
  explicit Numbering(std::vector<Entry>& entries) : entries_(entries) {}

  void Number(int entry, bool needs_zero_low_byte) {
    if (entry == kNone) return;
    Entry& current = entries_[entry];
    if (needs_zero_low_byte) {
      last_aligned_ += kLowByteSpan;
      current.node = last_aligned_;
    } else {
      ++last_ordinary_;
      if (last_ordinary_ % kLowByteSpan == 0) ++last_ordinary_;
      current.node = last_ordinary_;
    }
    highest_ = std::max(highest_, current.node);
    const bool text_fills_field = current.text.size() == kNodeTextLength;
    Number(current.left, false);
    Number(current.right, text_fills_field);
  }
  int highest() const { return highest_; }

 private:
  std::vector<Entry>& entries_;
  int last_ordinary_ = 0;
  int last_aligned_ = 0;
  int highest_ = 0;
};

}  // namespace

NameDictionary BuildNameDictionary(const std::vector<std::string>& texts) {
  std::vector<Entry> entries;
  entries.reserve(texts.size());
  for (const std::string& text : texts) entries.push_back({text, UpperCase(text)});
  // std::string orders its bytes as unsigned values, a prefix first.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.capitals < b.capitals; });

  const int root = Link(entries, 0, static_cast<int>(entries.size()));
  Numbering numbering(entries);
  numbering.Number(root, false);
  if (numbering.highest() > kHighestNode) {
    throw std::invalid_argument("the dictionary needs more nodes than 16-bit numbers allow");
  }

  NameDictionary dictionary;
  dictionary.nodes.resize(static_cast<std::size_t>(numbering.highest()) + 1);
  const auto node_number = [&entries](int entry) {
    return static_cast<std::int16_t>(entry == kNone ? 0 : entries[entry].node);
  };
  for (const Entry& entry : entries) {
    auto& bytes = dictionary.nodes[static_cast<std::size_t>(entry.node)];
    PutWord(bytes.data(), kLeftLinkOffset, node_number(entry.left));
    std::copy(entry.text.begin(), entry.text.end(), bytes.begin() + kNodeTextOffset);
    PutWord(bytes.data(), kRightLinkOffset, node_number(entry.right));
    dictionary.node_of_capitals[entry.capitals] = static_cast<std::int16_t>(entry.node);
  }
  return dictionary;
}

}  // namespace tallyroot

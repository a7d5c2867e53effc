/*
 * Writes a made-up population as a GEDCOM file: header, individuals, families, sources, trailer.
 * WriteMadeUpGedcom checks its arguments, grows the population and hands it to a Writer, whose
 * methods append lines to one text buffer that Flush passes on to the stream. People become
 * numbers by count - index wherever they are mentioned, and couples by index + 1, so the links
 * between records agree. Family details come from the population's generator and notes from a
 * separate one, which keeps the family the same however many notes are asked for.
 */
#include "tools/made_up_gedcom.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/made_up_population.h"

namespace tallyroot {
namespace {

using made_up::Couple;
using made_up::kLastBirthYear;
using made_up::kLastDeathYear;
using made_up::kMen;
using made_up::kMonths;
using made_up::kWomen;
using made_up::kYearsPerGeneration;
using made_up::Person;
using made_up::Population;
using made_up::Random;

// One mebibyte: large files go out in pieces instead of being held whole in memory.
constexpr std::size_t kFlushAt = std::size_t{1} << 20;
// Both the number of source records written and the range that citations draw from, so each
// citation has its record.
constexpr int kSources = 97;
// Bytes of note text on a line; with the level and tag it stays within GEDCOM's limit of 255
// characters.
constexpr std::size_t kNoteLine = 200;

// A name in UTF-8 and in ANSEL, whose combining marks precede their letter.
struct Spelling {
  std::string_view utf8;
  std::string_view ansel;
};

// Some literals are split because a hex escape takes in every hex digit after it: "\xE8" followed
// directly by e would be read as one longer escape. \x63 is the letter c, written so for the same
// reason. Letters such as ø and Ł are single ANSEL bytes without a combining mark.
constexpr std::array<Spelling, 8> kAccentedGiven = {{
    {"Zo\xC3\xAB",
     "Zo\xE8"
     "e"},
    {"Jos\xC3\xA9",
     "Jos\xE2"
     "e"},
    {"Ren\xC3\xA9"
     "e",
     "Ren\xE2"
     "ee"},
    {"S\xC3\xB8ren", "S\xB2ren"},
    {"J\xC3\xBCrgen", "J\xE8urgen"},
    {"\xC3\x85sa",
     "\xEA"
     "Asa"},
    {"Fran\xC3\xA7ois", "Fran\xF0\x63ois"},
    {"\xC5\x81ucja", "\xA1ucja"},
}};
// The same rule for splitting literals applies here.
constexpr std::array<Spelling, 6> kAccentedSurnames = {{
    {"Bront\xC3\xAB",
     "Bront\xE8"
     "e"},
    {"M\xC3\xBCller", "M\xE8uller"},
    {"\xC3\x85kesson",
     "\xEA"
     "Akesson"},
    {"Nu\xC3\xB1"
     "ez",
     "Nu\xE4"
     "nez"},
    {"Dvo\xC5\x99\xC3\xA1k",
     "Dvo\xE9r\xE2"
     "ak"},
    {"\xC3\x98stergaard", "\xA2stergaard"},
}};
constexpr std::array<std::string_view, 8> kPlaces = {
    "Halifax, Yorkshire, England",     "Leeds, Yorkshire, England",
    "Bradford, Yorkshire, England",    "Huddersfield, Yorkshire, England",
    "Heptonstall, Yorkshire, England", "Todmorden, Yorkshire, England",
    "Rochdale, Lancashire, England",   "Skipton, Yorkshire, England"};
// Ends in a space so that repeats join cleanly, and is plain ASCII so that a cut at any byte
// leaves characters whole in both character sets.
constexpr std::string_view kNoteWords =
    "Baptised at the parish church, the register giving the father's trade as a weaver of "
    "worsted and the family's abode as a farm on the hillside above the valley; a later hand "
    "adds that the child was named after a grandparent who had died the winter before. ";

// Meant for a single Write call. It keeps references to the population, its generator and the
// stream, which must outlive it.
class Writer {
 public:
  Writer(Population& population, std::uint32_t seed, MadeUpSet set, int notes, std::ostream& out)
      : population_(population),
        random_(population.random()),
        note_random_(seed),
        set_(set),
        notes_(notes),
        out_(out) {}

  void Write() {
    const auto& people = population_.people();
    // BirthYear counts back from youngest_, so this has to be settled before any record is
    // written.
    for (const Person& person : people) youngest_ = std::max(youngest_, person.generation);
    const auto count = static_cast<std::int32_t>(people.size());
    // The couple in which each person is a spouse, by index; -1 for none. It is gathered first
    // because individuals are written before families.
    std::vector<std::int32_t> own_family(people.size(), -1);
    const auto& couples = population_.couples();
    for (std::size_t c = 0; c < couples.size(); ++c) {
      if (couples[c].husband >= 0) own_family[couples[c].husband] = static_cast<std::int32_t>(c);
      if (couples[c].wife >= 0) own_family[couples[c].wife] = static_cast<std::int32_t>(c);
    }
    Header();
    // The youngest first, as a researcher enters them from herself back.
    for (std::int32_t index = count - 1; index >= 0; --index) {
      Individual(count - index, people[index], own_family[index]);
      Flush(false);
    }
    // Children are collected in one pass over the people rather than by a search for each family,
    // and are stored as record numbers, not indexes.
    std::vector<std::vector<std::int32_t>> children(couples.size());
    for (std::int32_t index = 0; index < count; ++index) {
      if (people[index].parents >= 0) children[people[index].parents].push_back(count - index);
    }
    for (std::size_t c = 0; c < couples.size(); ++c) {
      Family(static_cast<std::int32_t>(c) + 1, couples[c], children[c], count);
      Flush(false);
    }
    // Events cite these records before they appear; GEDCOM links go by identifier, so the order
    // does not matter.
    for (int source = 1; source <= kSources; ++source) {
      text_ += "0 @S" + std::to_string(source) + "@ SOUR\n1 TITL Parish register of " +
               std::string(random_.Pick(kPlaces)) + ", volume " + std::to_string(source) +
               "\n1 AUTH The incumbent\n1 PUBL Deposited at the county record office\n";
    }
    text_ += "0 TRLR\n";
    // Writes what is left in the buffer, however little.
    Flush(true);
  }

 private:
  void Header() {
    text_ +=
        "0 HEAD\n1 SOUR TALLYROOT-MAKEGEDCOM\n2 NAME tallyroot-makegedcom\n1 GEDC\n2 VERS 5.5.1\n"
        "2 FORM LINEAGE-LINKED\n1 CHAR ";
    // Must agree with Spelt, since a reader decodes the names by what is declared here.
    text_ += set_ == MadeUpSet::kAnsel ? "ANSEL" : "UTF-8";
    text_ += "\n1 SUBM @U1@\n0 @U1@ SUBM\n1 NAME A made-up researcher\n";
  }

  // The earliest birth year of generation `generation`: dates count back
  // from the youngest generation, as the made-up family's do, so that no one
  // is born or dies after the family was made up.
  int BirthYear(int generation) const {
    // Individual adds 0 to 16 years to this, so the youngest generation is born no later than
    // kLastBirthYear.
    return kLastBirthYear - kYearsPerGeneration * (youngest_ - generation) - 16;
  }

  // The name is picked before its spelling is chosen, so both character sets use up the same draws
  // and describe the same people.
  std::string_view Spelt(const Spelling& spelling) const {
    return set_ == MadeUpSet::kAnsel ? spelling.ansel : spelling.utf8;
  }

  void Date(int year) {
    if (random_.Percent(15)) text_ += "ABT ";
    if (random_.Percent(70)) {
      text_ +=
          std::to_string(random_.Below(28) + 1) + " " + std::string(random_.Pick(kMonths)) + " ";
    }
    text_ += std::to_string(year) + "\n";
  }

  // Appends an event at level 1 with its date and place below it, and in about two cases of five a
  // citation whose page is at level 3, under the source.
  void Event(const char* tag, int year) {
    text_ += std::string("1 ") + tag + "\n2 DATE ";
    Date(year);
    text_ += "2 PLAC " + std::string(random_.Pick(kPlaces)) + "\n";
    if (random_.Percent(40)) {
      text_ += "2 SOUR @S" + std::to_string(random_.Below(kSources) + 1) + "@\n3 PAGE folio " +
               std::to_string(random_.Below(400) + 1) + ", entry " +
               std::to_string(random_.Below(900) + 1) + "\n";
    }
  }

  void Individual(std::int32_t number, const Person& person, std::int32_t own_family) {
    text_ += "0 @I" + std::to_string(number) + "@ INDI\n1 NAME ";
    const auto& names = person.sex == 'F' ? kWomen : kMen;
    std::string given(random_.Percent(3) ? Spelt(random_.Pick(kAccentedGiven))
                                         : random_.Pick(names));
    if (random_.Percent(60)) given += " " + std::string(random_.Pick(names));
    const std::string surname(random_.Percent(3) ? Spelt(random_.Pick(kAccentedSurnames))
                                                 : person.surname);
    // The name is given twice, whole with the surname between slashes and then in parts, so both
    // must be built from the same strings.
    text_ += given + " /" + surname + "/\n2 GIVN " + given + "\n2 SURN " + surname + "\n";
    if (!random_.Percent(2)) text_ += std::string("1 SEX ") + person.sex + "\n";
    // Drawn even if the birth is left out, since the death year is reckoned from it.
    const int year = BirthYear(person.generation) + static_cast<int>(random_.Below(17));
    if (random_.Percent(90)) Event("BIRT", year);
    const int death = year + 30 + static_cast<int>(random_.Below(55));
    // The young are still alive.
    if (random_.Percent(50) && death <= kLastDeathYear) Event("DEAT", death);
    if (person.parents >= 0) {
      text_ += "1 FAMC @F" + std::to_string(person.parents + 1) + "@\n";
      // At level 2 this belongs to the FAMC line just written and has to follow it directly.
      if (random_.Percent(10)) text_ += "2 PEDI birth\n";
    }
    if (own_family >= 0) text_ += "1 FAMS @F" + std::to_string(own_family + 1) + "@\n";
    for (int note = 0; note < notes_; ++note) Note();
    text_ += "1 CHAN\n2 DATE " + std::to_string(random_.Below(28) + 1) + " " +
             std::string(random_.Pick(kMonths)) + " 2024\n";
  }

  // A paragraph of some hundreds of characters, split into CONC lines in the
  // middle of words, as programs split long text.
  void Note() {
    // One to three repeats of the text.
    const std::size_t length = kNoteWords.size() * (1 + note_random_.Below(3));
    std::string note;
    while (note.size() < length) note += kNoteWords;
    note.resize(length);
    text_ += "1 NOTE " + note.substr(0, kNoteLine) + "\n";
    // CONC joins on without a space, so the pieces give back the exact text: 450 bytes would make
    // lines of 200, 200 and 50. CONT, below, starts a new line instead.
    for (std::size_t at = kNoteLine; at < note.size(); at += kNoteLine) {
      text_ += "2 CONC " + note.substr(at, kNoteLine) + "\n";
    }
    if (note_random_.Percent(30)) text_ += "2 CONT Transcribed from the original by a volunteer.\n";
  }

  void Family(std::int32_t number, const Couple& couple, const std::vector<std::int32_t>& children,
              std::int32_t count) {
    text_ += "0 @F" + std::to_string(number) + "@ FAM\n";
    if (couple.husband >= 0) text_ += "1 HUSB @I" + std::to_string(count - couple.husband) + "@\n";
    if (couple.wife >= 0) text_ += "1 WIFE @I" + std::to_string(count - couple.wife) + "@\n";
    // Either spouse will do for finding the generation; the result is negative when neither is
    // known, and then no marriage is written.
    const std::int32_t someone = couple.husband >= 0 ? couple.husband : couple.wife;
    // The marriage falls 2 to 7 years before the earliest birth year of the next generation,
    // unless the cap below brings it forward.
    if (someone >= 0 && random_.Percent(70)) {
      // Some years before their children's generation was born.
      const int year = BirthYear(population_.people()[someone].generation + 1) -
                       static_cast<int>(random_.Below(6)) - 2;
      // The youngest couples married lately, not in the future.
      Event("MARR", std::min(kLastDeathYear, year));
    }
    for (const std::int32_t child : children) text_ += "1 CHIL @I" + std::to_string(child) + "@\n";
  }

  void Flush(bool last) {
    // Tested after whole records, so the buffer can pass the limit by up to one record.
    if (!last && text_.size() < kFlushAt) return;
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

  Population& population_;
  // A reference, not a copy: drawing goes on from where growing the population left off.
  Random& random_;
  // Notes draw from a generator of their own, so that a file with more notes
  // holds the same family.
  Random note_random_;
  MadeUpSet set_;
  int notes_;
  std::ostream& out_;
  std::string text_;
  int youngest_ = 0;  // the generation of the youngest
};

}  // namespace

void WriteMadeUpGedcom(std::int32_t people, std::uint32_t seed, MadeUpSet set, int notes,
                       std::ostream& out) {
  // Both checks come before any output, so a bad argument leaves the stream untouched.
  if (people < 1) throw std::invalid_argument("the number of people must be at least 1");
  if (notes < 0) throw std::invalid_argument("the number of notes must not be negative");
  Population population(people, seed);
  // The Writer reads people and couples as they stand, so growing must be finished first.
  population.Grow();
  Writer(population, seed, set, notes, out).Write();
}

}  // namespace tallyroot

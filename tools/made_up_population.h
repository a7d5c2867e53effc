#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tallyroot::made_up {

// The shape of a made-up population, shared by the made-up Stemhold family
// and the made-up GEDCOM files: founders, then each generation's couples and
// their children, spouses from the same generation (so that distant cousins
// marry and pedigrees collapse as they do in a real parish) or married in
// from outside with no parents recorded, and a parent now and then not found.

inline constexpr std::array<std::string_view, 40> kSurnames = {
    "Ashdown",  "Bramley",   "Carver",    "Dunmore",   "Ellery",      "Fenwick",  "Garside",
    "Holroyd",  "Ingham",    "Jowett",    "Kershaw",   "Lumb",        "Mitchell", "Naylor",
    "Oldroyd",  "Pickles",   "Quarmby",   "Riley",     "Sutcliffe",   "Thornton", "Uttley",
    "Varley",   "Wadsworth", "Yeadon",    "Akroyd",    "Barraclough", "Crabtree", "Dewhirst",
    "Eastwood", "Firth",     "Greenwood", "Haigh",     "Illingworth", "Jagger",   "Kitson",
    "Lister",   "Moorhouse", "Nutter",    "Priestley", "Rushworth"};
inline constexpr std::array<std::string_view, 20> kMen = {
    "John",    "William", "Thomas", "James",  "Joseph",    "George",   "Samuel",
    "Richard", "Henry",   "Robert", "Edward", "Charles",   "Benjamin", "Jonas",
    "Abraham", "Isaac",   "Peter",  "Walter", "Frederick", "Albert"};
inline constexpr std::array<std::string_view, 20> kWomen = {
    "Mary",    "Ann",   "Sarah", "Elizabeth", "Hannah",   "Martha", "Susannah",
    "Grace",   "Alice", "Jane",  "Margaret",  "Ellen",    "Emma",   "Betty",
    "Harriet", "Agnes", "Clara", "Edith",     "Florence", "Nancy"};
inline constexpr std::array<std::string_view, 12> kMonths = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
inline constexpr std::array<std::string_view, 8> kPlaces = {
    "Halifax | Yorkshire | England",     "Leeds | Yorkshire | England",
    "Bradford | Yorkshire | England",    "Huddersfield | Yorkshire | England",
    "Heptonstall | Yorkshire | England", "Todmorden | Yorkshire | England",
    "Rochdale | Lancashire | England",   "Skipton | Yorkshire | England"};
// Children of one couple, as often as parish registers show them.
inline constexpr std::array<int, 16> kChildren = {0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 7, 9};

// Dates count back from the youngest generation, whose births end here, so
// that however many generations a population has, no one is born or dies
// after the family was made up.
inline constexpr int kLastBirthYear = 2020;
inline constexpr int kLastDeathYear = 2024;
inline constexpr int kYearsPerGeneration = 29;

// Its own generator, so that the family does not depend on the library's.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed % 2147483647u == 0 ? 1 : seed % 2147483647u) {}
  std::uint32_t Below(std::uint32_t bound) {
    state_ = static_cast<std::uint32_t>(std::uint64_t{state_} * 48271 % 2147483647);
    return state_ % bound;
  }
  bool Percent(std::uint32_t chance) { return Below(100) < chance; }
  template <typename List>
  auto Pick(const List& list) {
    return list[Below(static_cast<std::uint32_t>(list.size()))];
  }

 private:
  std::uint32_t state_;
};

struct Person {
  char sex = 'M';
  int generation = 0;
  std::string_view surname;
  std::int32_t parents = 0;  // index into the couples, -1 for none
  bool married = false;
};

struct Couple {
  std::int32_t husband = -1;  // index into the people, -1 when not found
  std::int32_t wife = -1;
  bool wife_first = false;  // entered with the wife as Spouse1Rin
};

class Population {
 public:
  Population(std::int32_t people, std::uint32_t seed) : limit_(people), random_(seed) {}

  void Grow() {
    std::vector<std::int32_t> generation = Settlers(0);
    for (int g = 1; Room(); ++g) {
      // A small population can die out; newcomers then settle in its place.
      if (generation.empty()) generation = Settlers(g - 1);
      generation = NextGeneration(generation, g);
    }
  }

  // Gives `percent` of the couples with children a spouse born a generation
  // or more after them, as a mistyped RIN in a real database does: most such
  // links make someone his own ancestor, through loops of every length.
  void CloseLoops(std::uint32_t percent) {
    std::vector<int> couple_generation(couples_.size(), -1);
    for (const Person& person : people_) {
      if (person.parents >= 0)
        couple_generation[static_cast<std::size_t>(person.parents)] = person.generation;
    }
    const auto count = static_cast<std::uint32_t>(people_.size());
    for (std::size_t c = 0; c < couples_.size(); ++c) {
      if (couple_generation[c] < 0 || !random_.Percent(percent)) continue;
      for (int attempt = 0; attempt < 8; ++attempt) {
        const auto later = static_cast<std::int32_t>(random_.Below(count));
        const Person& person = people_[static_cast<std::size_t>(later)];
        if (person.generation < couple_generation[c]) continue;
        (person.sex == 'M' ? couples_[c].husband : couples_[c].wife) = later;
        break;
      }
    }
  }

  const std::vector<Person>& people() const { return people_; }
  const std::vector<Couple>& couples() const { return couples_; }
  // The same generator goes on to draw what the people are called.
  Random& random() { return random_; }

 private:
  bool Room() const { return static_cast<std::int32_t>(people_.size()) < limit_; }

  std::int32_t Add(char sex, int generation, std::string_view surname, std::int32_t parents) {
    people_.push_back({sex, generation, surname, parents, false});
    return static_cast<std::int32_t>(people_.size()) - 1;
  }

  // Men and women of generation `g` with no parents recorded, who start
  // the family.
  std::vector<std::int32_t> Settlers(int g) {
    std::vector<std::int32_t> settlers;
    const std::int32_t count = std::max<std::int32_t>(8, limit_ / 100);
    for (std::int32_t i = 0; i < count && Room(); ++i) {
      settlers.push_back(Add(i % 2 == 0 ? 'M' : 'F', g, random_.Pick(kSurnames), -1));
    }
    return settlers;
  }

  // Someone of generation `g` from outside the family, whose parents are not
  // in the database.
  std::int32_t Incomer(char sex, int g) { return Add(sex, g, random_.Pick(kSurnames), -1); }

  bool Siblings(std::int32_t a, std::int32_t b) const {
    const std::int32_t pa = people_[static_cast<std::size_t>(a)].parents;
    return pa >= 0 && pa == people_[static_cast<std::size_t>(b)].parents;
  }

  // Pairs the men of `generation` with its women, or with women from
  // outside, and gives the children of every couple.
  std::vector<std::int32_t> NextGeneration(const std::vector<std::int32_t>& generation, int g) {
    std::vector<std::int32_t> women;
    std::vector<std::int32_t> men;
    for (const std::int32_t person : generation) {
      (people_[static_cast<std::size_t>(person)].sex == 'F' ? women : men).push_back(person);
    }
    std::vector<std::int32_t> children;
    for (const std::int32_t man : men) {
      if (!Room()) break;
      // Many die young or never marry.
      if (!random_.Percent(45)) continue;
      std::int32_t wife = -1;
      // A few tries at a woman of the family who is not his sister.
      for (int attempt = 0; attempt < 4 && !women.empty() && random_.Percent(70); ++attempt) {
        const std::size_t pick = random_.Below(static_cast<std::uint32_t>(women.size()));
        const std::int32_t candidate = women[pick];
        if (people_[static_cast<std::size_t>(candidate)].married || Siblings(man, candidate)) {
          continue;
        }
        wife = candidate;
        break;
      }
      if (wife < 0) wife = Incomer('F', g - 1);
      Marry(man, wife, g, children);
    }
    // Daughters of the family who marry men from outside.
    for (const std::int32_t woman : women) {
      if (!Room()) break;
      if (people_[static_cast<std::size_t>(woman)].married || !random_.Percent(35)) continue;
      Marry(Incomer('M', g - 1), woman, g, children);
    }
    return children;
  }

  void Marry(std::int32_t husband, std::int32_t wife, int g, std::vector<std::int32_t>& children) {
    people_[static_cast<std::size_t>(husband)].married = true;
    people_[static_cast<std::size_t>(wife)].married = true;
    Couple couple{husband, wife, random_.Percent(8)};
    // Research that found only one of the parents.
    if (random_.Percent(4)) (random_.Percent(50) ? couple.husband : couple.wife) = -1;
    const auto number = static_cast<std::int32_t>(couples_.size());
    couples_.push_back(couple);
    const std::string_view surname = people_[static_cast<std::size_t>(husband)].surname;
    const int born = random_.Pick(kChildren);
    for (int child = 0; child < born && Room(); ++child) {
      children.push_back(Add(random_.Percent(50) ? 'M' : 'F', g, surname, number));
    }
  }

  std::int32_t limit_;
  Random random_;
  std::vector<Person> people_;
  std::vector<Couple> couples_;
};

}  // namespace tallyroot::made_up

/*
 * Writes made-up families as description text for the database builder. MadeUpFamily grows a
 * population, closes loops in it if asked, and passes it to Describe, which writes the marriages
 * and then the individuals. Names, dates and gaps are drawn while writing, from the same generator
 * that the population holds, so adding, removing or moving a draw changes what follows it.
 * ChainFamily needs neither population nor chance and writes its text directly.
 */
#include "tools/made_up_family.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/made_up_population.h"

namespace tallyroot {
namespace {

using made_up::Couple;
using made_up::kLastBirthYear;
using made_up::kLastDeathYear;
using made_up::kMen;
using made_up::kMonths;
using made_up::kPlaces;
using made_up::kWomen;
using made_up::kYearsPerGeneration;
using made_up::Person;
using made_up::Population;
using made_up::Random;

// The largest signed 16-bit number, which is also where the GEDCOM export stops counting RINs.
constexpr std::int32_t kMostPeople = 32767;

// Appends one individual. The birth year counts back from the youngest generation, whose births
// fall in the 17 years ending with kLastBirthYear; each generation before it lies
// kYearsPerGeneration earlier.
void Describe(std::string& text, std::int32_t rin, const Person& person, int youngest,
              Random& random) {
  const int year = kLastBirthYear - kYearsPerGeneration * (youngest - person.generation) +
                   static_cast<int>(random.Below(17)) - 16;
  text += "individual " + std::to_string(rin) + "\n  surname " + std::string(person.surname) + "\n";
  const auto& names = person.sex == 'F' ? kWomen : kMen;
  text += "  given " + std::string(random.Pick(names));
  if (random.Percent(60)) text += " | " + std::string(random.Pick(names));
  text += "\n";
  // Now and then a record deleted, or one whose sex was never entered.
  const bool deleted = random.Percent(1);
  if (deleted) {
    // D stands in place of M or F, so a deleted record no longer tells its sex.
    text += "  sex D\n";
  } else if (!random.Percent(2)) {
    text += std::string("  sex ") + person.sex + "\n";
  }
  if (random.Percent(90)) {
    text += "  birth ";
    if (random.Percent(15)) text += "ABT ";
    if (random.Percent(70)) {
      text += std::to_string(random.Below(28) + 1) + " " + std::string(random.Pick(kMonths)) + " ";
    }
    text += std::to_string(year) + " @ " + std::string(random.Pick(kPlaces)) + "\n";
  }
  // The year is drawn even when no birth is written, because the death, 30 to 84 years later, is
  // reckoned from it.
  if (random.Percent(50)) {
    const int death = year + 30 + static_cast<int>(random.Below(55));
    // Drawn before the check, so a death that is dropped uses up as many draws as one that is
    // written.
    const std::string_view place = random.Pick(kPlaces);
    // The young are still alive.
    if (death <= kLastDeathYear) {
      text += "  death " + std::to_string(death) + " @ " + std::string(place) + "\n";
    }
  }
  // Couples are indexed from 0 and marriages numbered from 1; a negative index means no parents
  // are recorded.
  if (person.parents >= 0) text += "  parents " + std::to_string(person.parents + 1) + "\n";
}

std::string Describe(Population& population) {
  std::string text;
  const auto count = static_cast<std::int32_t>(population.people().size());
  // The youngest first, as a researcher enters them from herself back.
  auto rin_of = [count](std::int32_t index) { return count - index; };
  for (std::size_t c = 0; c < population.couples().size(); ++c) {
    const Couple& couple = population.couples()[c];
    // A negative index is a spouse not found, written as RIN 0.
    const std::int32_t husband = couple.husband < 0 ? 0 : rin_of(couple.husband);
    const std::int32_t wife = couple.wife < 0 ? 0 : rin_of(couple.wife);
    text += "marriage " + std::to_string(c + 1) + " " +
            std::to_string(couple.wife_first ? wife : husband) + " " +
            std::to_string(couple.wife_first ? husband : wife) + "\n";
  }
  // Generation numbers rise towards the present, so the highest is the youngest. It has to be
  // known before the first birth year is worked out.
  int youngest = 0;
  for (const Person& person : population.people()) youngest = std::max(youngest, person.generation);
  // Going down through the indexes writes the RINs upwards: of 2000 people, index 1999 becomes RIN
  // 1 and index 0 becomes RIN 2000.
  for (std::int32_t index = count - 1; index >= 0; --index) {
    Describe(text, rin_of(index), population.people()[static_cast<std::size_t>(index)], youngest,
             population.random());
  }
  return text;
}

}  // namespace

std::string MadeUpFamily(std::int32_t people, std::uint32_t seed, std::uint32_t loop_percent) {
  if (people < 1 || people > kMostPeople) {
    throw std::invalid_argument("the number of people must be 1 to 32767");
  }
  Population population(people, seed);
  population.Grow();
  // Loops are closed in a population already grown, since they replace spouses of couples that
  // have children. At 0 the call is skipped.
  if (loop_percent > 0) population.CloseLoops(loop_percent);
  return Describe(population);
}

std::string ChainFamily(std::int32_t people) {
  if (people < 1 || people > kMostPeople) {
    throw std::invalid_argument("the number of people must be 1 to 32767");
  }
  std::string text;
  for (std::int32_t rin = 1; rin <= people; ++rin) {
    text += "individual " + std::to_string(rin) + "\n  surname Longstaff\n  given " +
            std::string(kMen[static_cast<std::size_t>(rin) % kMen.size()]) + "\n  sex M\n";
    // The last man gets no parents, which would need a RIN above the count. For three people,
    // marriage 1 holds RIN 2, marriage 2 holds RIN 3, and RIN 3 ends the line.
    if (rin == people) break;
    text += "  parents " + std::to_string(rin) + "\nmarriage " + std::to_string(rin) + " " +
            std::to_string(rin + 1) + " 0\n";
  }
  return text;
}

}  // namespace tallyroot

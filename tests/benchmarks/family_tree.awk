# Writes the description of a made-up family of 2,000 people for the
# database builder: RIN 1's ancestry of up to 15 generations (1,100 people),
# thinning out the further back it goes as real research does, with a few
# cousin marriages (ancestors reached twice), and brothers and sisters of the
# ancestors, who are no one's ancestor. Names, dates and places vary; the same family comes
# out on every machine (its own random numbers, not awk's).
#
#   awk -f family_tree.awk > family.txt

function next_random() {
  seed = (seed * 16807) % 2147483647
  return seed
}

function pick(list, count) { return list[next_random() % count + 1] }

function describe(rin, generation, sex, parents) {
  year = 1990 - 28 * (generation - 1) + next_random() % 9 - 4
  printf "individual %d\n  surname %s\n", rin, pick(surnames, surname_count)
  if (sex == "M") {
    printf "  given %s | %s\n", pick(men, man_count), pick(men, man_count)
  } else {
    printf "  given %s | %s\n", pick(women, woman_count), pick(women, woman_count)
  }
  printf "  sex %s\n", sex
  printf "  birth %d %s %d @ %s\n", next_random() % 28 + 1, pick(months, 12), year,
         pick(places, place_count)
  if (generation > 3 && next_random() % 3 > 0) {
    printf "  death %s %d @ %s\n", pick(months, 12), year + 40 + next_random() % 45,
           pick(places, place_count)
  }
  if (parents > 0) printf "  parents %d\n", parents
}

BEGIN {
  seed = 20261223
  people = 2000
  ancestors = 1100
  generations = 15
  surname_count = split("Ashdown Bramley Carver Dunmore Ellery Fenwick Garside Holroyd " \
      "Ingham Jowett Kershaw Lumb Mitchell Naylor Oldroyd Pickles Quarmby Riley " \
      "Sutcliffe Thornton Uttley Varley Wadsworth Yeadon Akroyd Barraclough Crabtree " \
      "Dewhirst Eastwood Firth Greenwood Haigh Illingworth Jagger Kitson Lister " \
      "Moorhouse Nutter Priestley Rushworth", surnames, " ")
  man_count = split("John William Thomas James Joseph George Samuel Richard Henry " \
      "Robert Edward Charles Benjamin Jonas Abraham Isaac Peter Walter Frederick Albert",
      men, " ")
  woman_count = split("Mary Ann Sarah Elizabeth Hannah Martha Susannah Grace Alice " \
      "Jane Margaret Ellen Emma Betty Harriet Agnes Clara Edith Florence Nancy", women, " ")
  split("JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC", months, " ")
  place_count = split("Halifax | Yorkshire | England;Leeds | Yorkshire | England;" \
      "Bradford | Yorkshire | England;Huddersfield | Yorkshire | England;" \
      "Heptonstall | Yorkshire | England;Todmorden | Yorkshire | England;" \
      "Rochdale | Lancashire | England;Skipton | Yorkshire | England", places, ";")

  # Places in a full pedigree, the start at 1 and the parents of place k at
  # 2k and 2k+1. A couple is known when their child is and research has got
  # that far: the further back, the more often it has not.
  filled[1] = 1
  known = 1
  last_place = 2 ^ generations - 1
  for (place = 2; place <= last_place && known < ancestors; place += 2) {
    child = place / 2
    if (!filled[child] || shared[child]) continue
    generation = int(log(place) / log(2) + 1e-9) + 1
    missing = generation <= 3 ? 0 : 4 * (generation - 3)
    if (next_random() % 100 < missing) continue
    filled[place] = 1
    filled[place + 1] = 1
    known += 2
    # Now and then, far back, the fathers of a husband (the child of place
    # - 2) and of his wife (the child of place) are brothers: the couple are
    # first cousins, and the brothers' parents are reached twice.
    if (generation >= 8 && place % 4 == 2 && filled[place - 2] && !shared[place - 2] &&
        next_random() % 10 == 0) {
      shared[place] = place - 2
    }
  }
  rin = 0
  for (place = 1; place <= last_place; place++) {
    if (filled[place]) rin_of[place] = ++rin
  }
  marriage = 0
  for (place = 1; place <= last_place; place++) {
    if (!filled[place] || !filled[2 * place] || shared[place]) continue
    couple_of[place] = ++marriage
    printf "marriage %d %d %d\n", marriage, rin_of[2 * place], rin_of[2 * place + 1]
  }
  for (place = 1; place <= last_place; place++) {
    if (!filled[place]) continue
    generation = int(log(place) / log(2) + 1e-9) + 1
    parents = shared[place] ? couple_of[shared[place]] : couple_of[place]
    describe(rin_of[place], generation, place % 2 == 0 ? "M" : "F", parents)
  }
  # Brothers and sisters of the ancestors fill the file up.
  for (rin_number = rin + 1; rin_number <= people; rin_number++) {
    couple = next_random() % marriage + 1
    describe(rin_number, 2 + next_random() % 10, next_random() % 2 ? "M" : "F", couple)
  }
}

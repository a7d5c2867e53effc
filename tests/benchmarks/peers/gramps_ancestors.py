"""Gramps' "Number of Ancestors" rule for every person of a Gramps family
tree, in one process: the distinct individuals of each generation through
each person's main parents' family, and the lines of descent (the sum its
percentage is taken from). Lines: id,generation,individuals,lines,
after a first line "# N" with the number of people in the tree.

The report itself (gramps -a report -p name=number_of_ancestors) gives the
same figures for one person at a time, about a second each."""
import sys

from gramps.gen.db.utils import open_database

db = open_database(sys.argv[1], force_unlock=True)
print(f"# {db.get_number_of_people()}")
for person in db.iter_people():
    this_generation = {person.get_handle(): 1}
    generation = 1
    while this_generation and generation < 200:
        generation += 1
        next_generation = {}
        for handle, lines in this_generation.items():
            family_handle = db.get_person_from_handle(handle).get_main_parents_family_handle()
            if not family_handle:
                continue
            family = db.get_family_from_handle(family_handle)
            for parent in (family.get_father_handle(), family.get_mother_handle()):
                if parent:
                    next_generation[parent] = next_generation.get(parent, 0) + lines
        this_generation = next_generation
        if this_generation:
            print(f"{person.get_gramps_id()},{generation},{len(this_generation)},"
                  f"{sum(this_generation.values())}")
db.close()

/* For every person (by the REFN carrying its identifier): the distinct ancestors in each generation, by the
   first parents' family (father, mother) and by every parents' family
   (parentset). Lines: identifier,generation,first,every. Stops after 200
   generations so that a cycle ends. */
proc main() {
  forindi(person, n) {
    indiset(first)
    indiset(every)
    addtoset(first, person, 0)
    addtoset(every, person, 0)
    set(g, 1)
    while (and(or(length(first), length(every)), lt(g, 200))) {
      incr(g)
      indiset(next)
      table(seen)
      forindiset(first, q, v, i) {
        if (f, father(q)) { call add_once(next, seen, f) }
        if (m, mother(q)) { call add_once(next, seen, m) }
      }
      set(first, next)
      indiset(all)
      table(seenall)
      set(parents, parentset(every))
      forindiset(parents, q, v, i) { call add_once(all, seenall, q) }
      set(every, all)
      if (or(length(first), length(every))) {
        call refn(person) "," d(g) "," d(length(first)) "," d(length(every)) "\n"
      }
    }
  }
}

proc refn(person) {
  fornodes(inode(person), node) { if (eqstr(tag(node), "REFN")) { value(node) } }
}

proc add_once(set, seen, person) {
  if (not(lookup(seen, key(person)))) {
    insert(seen, key(person), 1)
    addtoset(set, person, 0)
  }
}

# The median of the numbers on standard input, one a line (the upper one of
# an even count's middle two), for the benchmark scripts to source.
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

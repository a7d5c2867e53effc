"""The screen a terminal model without a repeat sequence (pyte) shows for
the bytes in a file: 25 rows of 80 cells, one line each, as text with the
trailing blanks cut (the form of tmux capture-pane -p), or with --cells one
line per cell: row, column, character, colours, bold and reverse. (pyte
keeps no blink.) With --capture the file holds the rows of a screen as tmux
capture-pane -e gives them, one a line.

    /usr/bin/python3 terminal_model.py [--cells] [--capture] FILE
"""

import sys

import pyte

ROWS, COLUMNS = 25, 80


def main():
    options, path = sys.argv[1:-1], sys.argv[-1]
    cells = "--cells" in options
    screen = pyte.Screen(COLUMNS, ROWS)
    stream = pyte.ByteStream(screen)
    with open(path, "rb") as bytes_file:
        data = bytes_file.read()
    if "--capture" in options:
        # Rows go to the start of the next line; the last one must not scroll.
        data = b"\r\n".join(data.rstrip(b"\n").split(b"\n"))
    stream.feed(data)
    for row in range(ROWS):
        line = screen.buffer[row]
        if cells:
            for column in range(COLUMNS):
                cell = line[column]
                print(row + 1, column + 1, repr(cell.data), cell.fg, cell.bg,
                      "bold" if cell.bold else "-",
                      "reverse" if cell.reverse else "-")
        else:
            print("".join(line[c].data for c in range(COLUMNS)).rstrip(" "))


main()

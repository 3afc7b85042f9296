"""A line as fields separated by single blanks.

Runs of blanks and leading blanks give no empty fields; a tab is no
separator. Each field keeps the offset where it begins, because a rewritten
record carries its line on from the first byte of its text field.
"""


class Fields:
    def __init__(self, line):
        self.line = line
        self.starts = []
        self.texts = []
        position = 0
        while position <= len(line):
            blank = line.find(b" ", position)
            end = len(line) if blank < 0 else blank
            if end > position:
                self.starts.append(position)
                self.texts.append(line[position:end])
            if blank < 0:
                break
            position = blank + 1

    def __getitem__(self, number):
        """Field `number` from 0; empty beyond the last."""
        return self.texts[number] if number < len(self.texts) else b""

    def rest_from(self, number):
        """The line from the first byte of field `number` to its end, blanks and
        all; empty when there is no such field."""
        if number >= len(self.texts):
            return b""
        return self.line[self.starts[number]:]

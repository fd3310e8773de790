#pragma once
// What the look's own sources share and the forms do not use.
class QLabel;

namespace suite::detail {

// Notes and hints line their texts up with blanks, written for a face whose
// blank is half an ideograph wide: "    （7)" starts two ideographs in, its
// sub-items "      1）" three, under the note's own text. The faces here
// draw a blank narrower: a line of one label makes up the difference of
// the blanks it starts with in front of its text, which keeps its blanks.
void IndentAsWritten(QLabel* l);

}  // namespace suite::detail

#!/usr/bin/env bash
# data_files_ignored_test.sh SOURCE: the data files a program writes when run
# from the checkout (a project's name and a stem the forms declare, kDataStem
# and the others), and the prints a form script writes there (a form's name
# and the print's number, in the file name the shell gives a print), are
# ignored by git there and in any folder under it, and no file the checkout
# holds is hidden by those patterns. Outside a git checkout (a source
# archive) there is nothing to check: skipped (77).
src="$1"
git -C "$src" rev-parse --git-dir >/dev/null 2>&1 || exit 77
failed=0
ignored() {
  git -C "$src" check-ignore -q --no-index -- "$1" || { echo "not ignored: $1"; failed=1; }
}
stems=$(grep -ho 'DataStem = "[^"]*"' "$src"/*/forms/*_form_classes.h | cut -d'"' -f2)
[ -n "$stems" ] || { echo "no data-file stems found"; exit 1; }
for stem in $stems; do
  for file in "w1$stem" "wall A$stem" "$stem" "docs/w1$stem"; do ignored "$file"; done
done
print=$(grep -ho '"%1[^"]*%2[^"]*\.pdf"' "$src"/common/shell/shell.cpp | tr -d '"')
forms=$(grep -ho 'registerForm("[^"]*"' "$src"/*/forms/*.cpp | cut -d'"' -f2 | sort -u)
[ -n "$print" ] && [ -n "$forms" ] || { echo "no print file name or no form names found"; exit 1; }
for form in $forms; do
  for n in 1 12; do
    file=${print/\%1/$form}
    file=${file/\%2/$n}
    for where in "" "docs/" "retaining_wall/formscripts/"; do ignored "$where$file"; done
  done
done
hidden=$(git -C "$src" ls-files -ci --exclude-standard)
[ -z "$hidden" ] || { echo "checked-in files the ignore patterns hide: $hidden"; failed=1; }
exit "$failed"

#!/usr/bin/env bash
# data_files_ignored_test.sh SOURCE: the data files a program writes when run
# from the checkout (a project's name and a stem the forms declare, kDataStem
# and the others) are ignored by git there and in any folder under it, and no
# file the checkout holds is hidden by those patterns. Outside a git checkout
# (a source archive) there is nothing to check: skipped (77).
src="$1"
git -C "$src" rev-parse --git-dir >/dev/null 2>&1 || exit 77
failed=0
stems=$(grep -ho 'DataStem = "[^"]*"' "$src"/*/forms/*_form_classes.h | cut -d'"' -f2)
[ -n "$stems" ] || { echo "no data-file stems found"; exit 1; }
for stem in $stems; do
  for file in "w1$stem" "wall A$stem" "$stem" "docs/w1$stem"; do
    git -C "$src" check-ignore -q --no-index -- "$file" || { echo "not ignored: $file"; failed=1; }
  done
done
hidden=$(git -C "$src" ls-files -ci --exclude-standard)
[ -z "$hidden" ] || { echo "checked-in files the ignore patterns hide: $hidden"; failed=1; }
exit "$failed"

#!/usr/bin/env bash
# programs_documented_test.sh SOURCE NAME:FOLDER...: every program the build
# registers (NAME, in its FOLDER of the checkout) has its screenshots' script,
# docs/screenshots/NAME.fs, and its row in the README's table of programs,
# "| `NAME` | ... | `FOLDER/` |"; the script and the table name no other.
src="$1"
shift
failed=0
fail() {
  echo "$*"
  failed=1
}

# The README's table of programs: from its heading to the first line that
# is not a row.
table=$(sed -n '/^| name | program | folder |$/,/^[^|]/p' "$src/README.md" | grep '^| `')
[ -n "$table" ] || fail "README.md: no table of programs (| name | program | folder |)"

names=()
for program in "$@"; do
  name=${program%%:*} folder=${program#*:}
  names+=("$name")
  [ -f "$src/docs/screenshots/$name.fs" ] || fail "$name: no docs/screenshots/$name.fs"
  # Names and folders are letters and underscores: no pattern characters.
  grep -qE "^\| \`$name\` \|.*\| \`$folder/\` \|\$" <<<"$table" ||
    fail "$name: no row \"| \`$name\` | ... | \`$folder/\` |\" in the README's table of programs"
done

registered() {
  local n
  for n in "${names[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}
for script in "$src"/docs/screenshots/*.fs; do
  registered "$(basename "$script" .fs)" || fail "docs/screenshots/$(basename "$script") is of no registered program"
done
while IFS= read -r row; do
  name=$(cut -d'`' -f2 <<<"$row")
  registered "$name" || fail "the README's table of programs names $name, which the build does not register"
done <<<"$table"
exit "$failed"

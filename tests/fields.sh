# The fields of --design's rows by their header names, as a program reading its TSV finds them,
# for the test scripts that read them; source it.

# awk over the rows of a --design output (its '#' lines and header first, on stdin), where
# f("name") is a row's field under that header name; a name the header lacks ends it with
# that said.
named_fields() { # awk program
    local listing
    listing=$(cat)
    awk -F'\t' -v header="$(grep '^#' <<<"$listing" | tail -1 | cut -c3-)" '
        BEGIN { n = split(header, names, "\t"); for (i = 1; i <= n; ++i) column[names[i]] = i }
        function f(name) { if (!(name in column)) { print "no field named " name; exit 1 } return $column[name] }
        '"$1" <<<"$(grep -v '^#' <<<"$listing")"
}
# Each row's fields under those header names, apart by tabs.
fields() { # header names...
    local program='{ line = ""; apart = ""' name
    for name in "$@"; do program+="; line = line apart f(\"$name\"); apart = \"\\t\""; done
    named_fields "$program; print line }"
}

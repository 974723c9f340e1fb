# Turns a program's --help text into a manual page (man(7) macros), so that
# the page says what --help says. The help text has the usual shape:
#
#   Usage: prog [OPTION]... [FILE]        first line: a label, then the synopsis
#                                         (further lines up to the first blank
#   One line that says what prog does.     line: more synopses)
#   More description...
#
#     --opt     what it does              an item: two or more blanks between
#               continued, indented       the term and its text
#
#   Heading:                              a heading alone on its line
#   Exit status: 0 ...                    a short heading with its text
#
# The first line of the first paragraph becomes the NAME line. Run with
# LC_ALL=C: the text passes through byte for byte.
#
# Variables (-v): name (the program), lang (tr or en: the page's headings),
# version (the first line of --version), date, see_also (pages, separated by
# blanks, as name(section)).

function escape(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    if (text ~ /^[.']/) text = "\\&" text
    return text
}

# Upper case for a heading; Turkish has a dotted capital I.
function heading(text) {
    if (lang == "tr") {
        gsub(/i/, "\xc4\xb0", text)
        gsub(/\xc4\xb1/, "I", text)
        gsub(/\xc3\xa7/, "\xc3\x87", text)
        gsub(/\xc4\x9f/, "\xc4\x9e", text)
        gsub(/\xc3\xb6/, "\xc3\x96", text)
        gsub(/\xc5\x9f/, "\xc5\x9e", text)
        gsub(/\xc3\xbc/, "\xc3\x9c", text)
    }
    return toupper(text)
}

function section(title) {
    printf ".SH \"%s\"\n", heading(title)
    current = title
    paragraph_open = 0
}

function trim(text) {
    sub(/^[ \t]+/, "", text)
    sub(/[ \t]+$/, "", text)
    return text
}

function flush_preformatted() {
    if (preformatted) {
        print ".fi"
        print ".RE"
        preformatted = 0
    }
}

BEGIN {
    if (lang == "tr") {
        t_name = "Ad"; t_synopsis = "Kullanım"; t_description = "Açıklama"
        t_options = "Seçenekler"; t_see_also = "Ayrıca bakınız"; t_manual = "Kullanıcı Komutları"
    } else {
        t_name = "Name"; t_synopsis = "Synopsis"; t_description = "Description"
        t_options = "Options"; t_see_also = "See also"; t_manual = "User Commands"
    }
    part = "synopsis"
    line_number = 0
}

{ sub(/\r$/, "") }

# The synopsis: the first lines, up to the first blank line.
part == "synopsis" {
    line_number++
    if ($0 == "") { part = "first"; next }
    text = $0
    if (line_number == 1) sub(/^[^ :]+( [^ :]+)?:[ \t]*/, "", text)
    synopses[++synopsis_count] = trim(text)
    next
}

part == "first" && $0 == "" { next }

# The first paragraph: its first line names the program.
part == "first" {
    summary = trim($0)
    sub(/\.$/, "", summary)
    printf ".TH \"%s\" \"1\" \"%s\" \"%s\" \"%s\"\n", toupper(name), date, version, t_manual
    # Turkish words broken by English hyphenation rules read wrongly.
    print ".nh"
    section(t_name)
    print escape(name) " \\- " escape(summary)
    section(t_synopsis)
    for (i = 1; i <= synopsis_count; i++) {
        if (i > 1) print ".br"
        print escape(synopses[i])
    }
    section(t_description)
    print escape(trim($0))
    paragraph_open = 1
    part = "body"
    previous_blank = 0
    next
}

$0 == "" {
    flush_preformatted()
    previous_blank = 1
    item_open = 0
    next
}

# A heading alone on its line, ending in ":".
previous_blank && /^[^ \t-][^:]*:$/ && length($0) <= 40 {
    title = $0
    sub(/:$/, "", title)
    section(title)
    previous_blank = 0
    next
}

# A short heading (up to three words) that starts a paragraph, with its text.
previous_blank && /^[^ \t-][^:]*: / {
    title = $0
    sub(/:.*/, "", title)
    if (split(title, words, " ") <= 3) {
        text = $0
        sub(/^[^:]*:[ \t]*/, "", text)
        section(title)
        print escape(text)
        paragraph_open = 1
        previous_blank = 0
        next
    }
}

# An item: an indented term, two or more blanks, its text.
/^[ \t]+[^ \t]/ && (item_open == 0 || match($0, /^[ \t]+/) && RLENGTH <= item_indent) && /[^ \t]([ \t][ \t]+|$)/ {
    match($0, /^[ \t]+/)
    indent = RLENGTH
    rest = substr($0, indent + 1)
    if (rest ~ /[ \t][ \t]+/) {
        term = rest
        sub(/[ \t][ \t]+.*/, "", term)
        text = rest
        sub(/^[^ \t]+([ \t][^ \t]+)*[ \t][ \t]+/, "", text)
        # Only where the term looks like one: an option or a NAME=value.
        if (term ~ /^-/ || term ~ /^[A-Z_][A-Z0-9_]*(=|$)/) {
            flush_preformatted()
            if (term ~ /^-/ && current == t_description) section(t_options)
            print ".TP"
            print "\\fB" escape(term) "\\fR"
            print escape(text)
            item_open = 1
            item_indent = indent
            previous_blank = 0
            next
        }
    }
}

# The text of an item, continued on a further, deeper line.
item_open && /^[ \t]/ {
    print escape(trim($0))
    previous_blank = 0
    next
}

# Other indented lines are shown as they stand (examples).
/^[ \t]/ {
    if (!preformatted) {
        print ".PP"
        print ".RS"
        print ".nf"
        preformatted = 1
    }
    print escape(trim($0))
    previous_blank = 0
    next
}

# Running text.
{
    flush_preformatted()
    if (previous_blank || !paragraph_open) print ".PP"
    print escape(trim($0))
    paragraph_open = 1
    item_open = 0
    previous_blank = 0
}

END {
    flush_preformatted()
    count = split(see_also, pages, " ")
    if (count > 0) {
        section(t_see_also)
        for (i = 1; i <= count; i++) {
            page = pages[i]
            sub(/\(.*/, "", page)
            number = pages[i]
            sub(/^[^(]*\(/, "", number)
            sub(/\)$/, "", number)
            printf ".BR %s (%s)%s\n", escape(page), number, i < count ? "," : ""
        }
    }
}

# Turns a program's --help text into a manual page (man(7) macros), so that
# the page says what --help says. The help text has the usual shape:
#
#   Usage: prog [OPTION]... [FILE]        first line: a label, then the synopsis
#          prog --other                   (indented lines: more synopses)
#   What prog does, in one sentence.      the description
#   More description...
#
#   Heading:                              a heading alone on its line
#     --opt     what it does              an item: two or more blanks between
#               continued, indented       the term and its text; continued
#                                         from the column of the text on
#   Limits: ...                           a short heading with its text
#
# The first sentence of the description becomes the NAME line. Run with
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
}

{
    sub(/\r$/, "")
    lines[++count] = $0
}

# The column where an item's text starts (0 if the line is no item): an
# indented term, two or more blanks, the text.
function item_column(line) {
    if (line !~ /^[ \t]+[^ \t]/) return 0
    if (!match(line, /^[ \t]+[^ \t]+([ \t][^ \t]+)*[ \t][ \t]+[^ \t]/)) return 0
    return RLENGTH
}

function indent_of(line) {
    match(line, /^[ \t]*/)
    return RLENGTH
}

END {
    # The synopsis: the first line without its label, and indented lines after it.
    first = lines[1]
    sub(/^[^ :]+( [^ :]+)?:[ \t]*/, "", first)
    synopses[1] = trim(first)
    synopsis_count = 1
    i = 2
    while (i <= count && lines[i] ~ /^[ \t]+[^ \t]/) synopses[++synopsis_count] = trim(lines[i++])
    while (i <= count && lines[i] == "") i++

    # The first sentence of the description names the program.
    summary = ""
    for (j = i; j <= count && lines[j] != ""; j++) {
        summary = summary (summary == "" ? "" : " ") trim(lines[j])
        if (match(summary, /\.( |$)/)) {
            summary = substr(summary, 1, RSTART - 1)
            break
        }
    }
    # Asides in parentheses are left to the description.
    while (sub(/ *\([^()]*\)/, "", summary)) {}

    printf ".TH \"%s\" \"1\" \"%s\" \"%s\" \"%s\"\n", toupper(name), date, version, t_manual
    # Turkish words broken by English hyphenation rules read wrongly.
    print ".nh"
    section(t_name)
    print escape(name) " \\- " escape(summary)
    section(t_synopsis)
    for (k = 1; k <= synopsis_count; k++) {
        if (k > 1) print ".br"
        print escape(synopses[k])
    }
    section(t_description)

    previous_blank = 1
    item_open = 0
    for (; i <= count; i++) {
        line = lines[i]
        if (line == "") {
            flush_preformatted()
            previous_blank = 1
            item_open = 0
            continue
        }
        starts = previous_blank
        previous_blank = 0

        # A heading alone on its line, ending in ":".
        if (starts && line ~ /^[^ \t-][^:]*:$/ && length(line) <= 40 && (i == count || lines[i + 1] ~ /^[ \t]/ || lines[i + 1] == "")) {
            title = line
            sub(/:$/, "", title)
            section(title)
            previous_blank = 1
            continue
        }
        # A short heading (up to three words) that starts a paragraph, with its text.
        if (starts && line ~ /^[^ \t-][^:]*: /) {
            title = line
            sub(/:.*/, "", title)
            if (split(title, words, " ") <= 3) {
                text = line
                sub(/^[^:]*:[ \t]*/, "", text)
                section(title)
                print escape(text)
                paragraph_open = 1
                continue
            }
        }
        # The text of an item, continued from the column where it started.
        if (item_open && indent_of(line) >= item_text_column) {
            print escape(trim(line))
            continue
        }
        column = item_column(line)
        if (column > 0) {
            flush_preformatted()
            term = trim(substr(line, 1, column - 1))
            text = substr(line, column)
            if (term ~ /^-/ && current == t_description) section(t_options)
            print ".TP"
            print "\\fB" escape(term) "\\fR"
            print escape(text)
            item_open = 1
            item_text_column = column - 1
            continue
        }
        item_open = 0
        # Other indented lines are shown as they stand (examples).
        if (line ~ /^[ \t]/) {
            if (!preformatted) {
                print ".PP"
                print ".RS"
                print ".nf"
                preformatted = 1
            }
            print escape(trim(line))
            continue
        }
        # Running text.
        flush_preformatted()
        if (starts || !paragraph_open) print ".PP"
        print escape(trim(line))
        paragraph_open = 1
    }
    flush_preformatted()

    count = split(see_also, pages, " ")
    if (count > 0) {
        section(t_see_also)
        for (k = 1; k <= count; k++) {
            page = pages[k]
            sub(/\(.*/, "", page)
            number = pages[k]
            sub(/^[^(]*\(/, "", number)
            sub(/\)$/, "", number)
            printf ".BR %s (%s)%s\n", escape(page), number, k < count ? "," : ""
        }
    }
}

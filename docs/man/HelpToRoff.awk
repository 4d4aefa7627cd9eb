# Turns a program's --help text into the parts of a manual page in roff, so
# that the page says what the help says. Reads the help on standard input;
# PART chooses what is printed:
#   summary      the text after "PROGRAM: " on the first line
#   synopsis     the usage lines, without "usage: ", as written (.nf)
#   description  every paragraph that is no usage, option list or exit status
#   options      the option list, one .TP entry an option
#   exit         the "Exit status:" paragraph, without its label
#   commands     the names of the commands the usage lists, one a line
# Both forms of help are read: the tools' (a "PROGRAM: summary" line, then
# "usage:", blocks after blank lines) and Qt's command-line parser's
# ("Usage:" followed at once by the description).
#   awk -v PART=options -v PROGRAM=esp -f HelpToRoff.awk

# Text for roff: backslashes and minus signs escaped, a leading dot or quote
# kept from being read as a request.
function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    sub(/^[.']/, "\\\\&&", text)
    return text
}

# An option's label, "--library DIR" or "-h, --help": the options bold, their
# values italic.
function label(text,    words, n, i, out, word) {
    n = split(text, words, " ")
    out = ""
    for (i = 1; i <= n; i++) {
        word = words[i]
        if (word ~ /^-/)
            out = out (i > 1 ? " " : "") "\\fB" roff(word) "\\fR"
        else
            out = out (i > 1 ? " " : "") "\\fI" roff(word) "\\fR"
    }
    return out
}

# A line of the description, after a paragraph break when one is due.
function describe(text) {
    if (PART != "description")
        return
    if (paragraphEnded)
        print ".PP"
    paragraphEnded = 0
    print text
}

BEGIN { block = "none"; lineNumber = 0; paragraphEnded = 0 }

{
    lineNumber++
    line = $0
    sub(/[ \t\r]+$/, "", line)
}

lineNumber == 1 && index(line, PROGRAM ": ") == 1 {
    if (PART == "summary")
        print roff(substr(line, length(PROGRAM) + 3))
    next
}

line == "" {
    if (block == "description")
        paragraphEnded = 1
    block = "none"
    next
}

tolower(substr(line, 1, 7)) == "usage: " {
    block = "usage"
    usageIndent = 7
    line = substr(line, 8)
}

block == "usage" && line !~ /^ / && tolower(substr($0, 1, 7)) != "usage: " {
    block = "description"
}

block == "usage" {
    if (substr(line, 1, usageIndent) ~ /^ +$/)
        line = substr(line, usageIndent + 1)
    if (PART == "synopsis")
        print roff(line)
    # A command: the word after the program's name, unless it is an option.
    if (index(line, PROGRAM " ") == 1) {
        split(substr(line, length(PROGRAM) + 2), words, " ")
        if (words[1] ~ /^[a-z]/ && !(words[1] in seen)) {
            seen[words[1]] = 1
            if (PART == "commands")
                print words[1]
        }
    }
    next
}

line ~ /^[A-Z][A-Za-z ]*:$/ {
    block = (line == "Options:") ? "options" : "description"
    if (block == "description")
        describe(roff(line))
    next
}

index(line, "Exit status: ") == 1 {
    block = "exit"
    line = substr(line, 14)
}

block == "exit" {
    if (PART == "exit")
        print roff(line)
    next
}

block == "options" {
    if (line ~ /^  ? ?-/) {
        sub(/^ +/, "", line)
        # The label ends where two blanks start the help, or with the line.
        gap = index(line, "  ")
        if (PART == "options") {
            print ".TP"
            print (gap ? label(substr(line, 1, gap - 1)) : label(line))
            if (gap) {
                rest = substr(line, gap)
                sub(/^ +/, "", rest)
                print roff(rest)
            }
        }
    } else if (PART == "options") {
        sub(/^ +/, "", line)
        print roff(line)
    }
    next
}

{
    block = "description"
    sub(/^ +/, "", line)
    describe(roff(line))
}

# bash completion for atama-cli: its options, and files for its argument.
# The options are read from the program's own --help, so they stay in step
# with the program; anything else completes as a file name.

_atama_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} i line
    COMPREPLY=()
    # After "--" every word is a file name.
    for ((i = 1; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && return 0
    done
    [[ $cur == -* ]] || return 0

    # The option lines of --help start with blanks and a dash:
    #   "  -h, --help   ...", "      --max   ...", "      --format=FORM   ...".
    local pattern='^ +(-[^ ,]+)(, +(--[^ ]+))?' option
    while IFS= read -r line; do
        [[ $line =~ $pattern ]] || continue
        for option in "${BASH_REMATCH[1]}" "${BASH_REMATCH[3]}"; do
            [[ $option == *=* ]] && option="${option%%=*}="
            [[ -n $option && $option == "$cur"* ]] && COMPREPLY+=("$option")
        done
    done < <(LC_ALL=C "${COMP_WORDS[0]}" --help 2>/dev/null)
    # An option that takes a value ("--format=") wants no blank after it.
    if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]]; then
        compopt -o nospace 2>/dev/null
    fi
    return 0
}

complete -o default -F _atama_cli atama-cli

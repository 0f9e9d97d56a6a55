# bash completion for corvane
_corvane() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # bash splits "-type=1" at the equals sign.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    COMPREPLY=()
    case $prev in
    -type | --type)
        # The codes alone: a listing entry with its name would be inserted whole by menu-complete.
        COMPREPLY=($(compgen -W "0 1 2" -- "$cur"))
        return
        ;;
    -account | --account | -passcode | --passcode | -pin | --pin | -version | --version)
        return # a value of the user's own
        ;;
    esac
    if [[ $cur == -* ]]; then
        local dashes=-
        [[ $cur == --* ]] && dashes=--
        local -a names=(cli account passcode pin version type special v3 help)
        COMPREPLY=($(compgen -W "${names[*]/#/$dashes}" -- "$cur"))
    fi
}
complete -F _corvane corvane

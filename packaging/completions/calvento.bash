# Bash completion for calvento: the commands, the options and the values of --contact and
# --delay. Self-contained, so that it also works without the bash-completion helpers.
# The values are those of "calvento --help"; the completion_bash test keeps them in step.

_calvento()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    local last=$COMP_CWORD
    # "--contact=d" reaches us as "--contact" "=" "d" (or "--contact" "=" when nothing is typed).
    if [[ $cur == = ]]; then
        cur=
        last=$((COMP_CWORD + 1))
    fi
    if ((last > 1)); then
        prev=${COMP_WORDS[last - 1]}
        if [[ $prev == = && last -gt 2 ]]; then
            prev=${COMP_WORDS[last - 2]}
        fi
    fi

    case $prev in
    --contact)
        mapfile -t COMPREPLY < <(compgen -W "mom doctor office emergency" -- "$cur")
        return
        ;;
    --delay)
        mapfile -t COMPREPLY < <(compgen -W \
            "immediate fifteen thirty one_minute five_minutes ten_minutes" -- "$cur")
        return
        ;;
    esac

    local command= i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        trigger | emergency | cancel | shortcuts)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
    done

    case $command in
    trigger)
        mapfile -t COMPREPLY < <(compgen -W "--contact --delay" -- "$cur")
        ;;
    "")
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "--background --help --version" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "trigger emergency cancel shortcuts" -- "$cur")
        fi
        ;;
    *)
        # The other commands take nothing more.
        COMPREPLY=()
        ;;
    esac
}
complete -F _calvento calvento

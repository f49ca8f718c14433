# Shared by the scripts/measure-*.sh programs (sourced, not run).

# A scratch folder in $work, removed on exit together with the program
# (app_pid) and the display (xvfb_pid) the script started.
start_work() {
    work=$(mktemp -d)
    xvfb_pid=
    app_pid=
    trap stop_work EXIT
}
stop_work() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

# CPU seconds (user + system) of a process so far.
cpu_of() {
    awk -v tck="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); print ($12 + $13) / tck }' "/proc/$1/stat"
}

# Starts Xvfb on the first free display number, once; sets xvfb_pid (for the
# caller's clean-up) and DISPLAY.
start_display() {
    [ -n "${xvfb_pid:-}" ] && return 0
    for n in $(seq 90 130); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        sleep 2
        return 0
    done
    echo "no free display number" >&2
    return 1
}

# Reads "figure NAME VALUE" lines and prints, for every name in the order
# first seen, the median of its values with the lowest and highest.
print_medians() {
    awk '$1 == "figure" {
        if (!($2 in count)) order[++names] = $2
        values[$2, ++count[$2]] = $3
    }
    END {
        for (n = 1; n <= names; ++n) {
            name = order[n]
            k = count[name]
            for (i = 1; i <= k; ++i) sorted[i] = values[name, i] + 0
            for (i = 2; i <= k; ++i) {
                v = sorted[i]
                for (j = i - 1; j >= 1 && sorted[j] > v; --j) sorted[j + 1] = sorted[j]
                sorted[j + 1] = v
            }
            median = k % 2 ? sorted[(k + 1) / 2] : (sorted[k / 2] + sorted[k / 2 + 1]) / 2
            printf "%-40s %9.3f  (%.3f .. %.3f, %d runs)\n", name, median, sorted[1], sorted[k], k
        }
    }'
}

# The faked clock of the tests that start real programs, for scripts to source.
#
# libfaketime shares its clock between a process and its children through a
# semaphore and a memory object in /dev/shm named by the number of the
# process that made them. That process takes them away when it ends by
# returning, but not when it is killed or ends by _exit, as the program
# does: then they stay, and a later process of the same number fails to
# start under the faked clock.

FAKED_CLOCK_LIBRARY=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

# remove_faked_clock_leftovers MARKER: removes those made since MARKER (a
# file made at the start) whose maker no longer runs.
remove_faked_clock_leftovers() {
    local object number
    while IFS= read -r -d '' object; do
        number="${object##*_}"
        [ -e "/proc/$number" ] && continue
        rm -f "$object" "/dev/shm/sem.faketime_sem_$number"
    done < <(find /dev/shm -maxdepth 1 -name 'faketime_shm_*' -newer "$1" -print0 2>/dev/null)
}

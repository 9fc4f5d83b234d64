# Runs the program with command-line options and checks what it prints and how it exits.
#   cmake -DPROGRAM=path/to/vidoma -DVERSION=x.y -DCASE=name [-DEMULATOR=runner] [-DLESSONS=dir] -P commandline.cmake
# EMULATOR runs a cross-built program (Wine for the Windows build); the cases without a window
# system are for Linux only.
# Help and version are asked for with a platform plugin that does not exist: answering them
# must not need a window system, so the program would fail if it tried to open one.

# run([TIMEOUT seconds] arguments...): a program that keeps running, as one with its windows
# open does, is stopped after the time-out, 20 seconds unless given.
function(run)
    cmake_parse_arguments(PARSE_ARGV 0 RUN "" "TIMEOUT" "")
    if(NOT DEFINED RUN_TIMEOUT)
        set(RUN_TIMEOUT 20)
    endif()
    if(NOT DEFINED LESSONS)
        set(LESSONS .)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${EMULATOR} ${PROGRAM} ${RUN_UNPARSED_ARGUMENTS}
        WORKING_DIRECTORY ${LESSONS}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT ${RUN_TIMEOUT})
    # Windows ends printed lines with CR LF.
    string(REPLACE "\r\n" "\n" out "${out}")
    string(REPLACE "\r\n" "\n" err "${err}")
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(status "${status}" PARENT_SCOPE)
endfunction()

function(fail text)
    message(FATAL_ERROR "${CASE}: ${text}\n--- exit: ${status}\n--- stdout:\n${out}\n--- stderr:\n${err}")
endfunction()

# The checks of what the last run gave; each fails with its text.
function(expect_status expected text)
    if(NOT (status STREQUAL "${expected}"))
        fail("${text}")
    endif()
endfunction()

# An exit status that is a number and not 0: refused, not crashed or stopped.
function(expect_failure text)
    if(NOT (NOT status EQUAL 0 AND status MATCHES "^[0-9]+$"))
        fail("${text}")
    endif()
endfunction()

# Still running when the time-out stopped it.
function(expect_timeout text)
    if(NOT (status MATCHES "timeout"))
        fail("${text}")
    endif()
endfunction()

# expect_equal(out|err expected text)
function(expect_equal stream expected text)
    if(NOT (${stream} STREQUAL expected))
        fail("${text}")
    endif()
endfunction()

# expect_found(out|err part text)
function(expect_found stream part text)
    string(FIND "${${stream}}" "${part}" at)
    if(at EQUAL -1)
        fail("${text}")
    endif()
endfunction()

# Each of help and version is asked for by its long and its short option.
set(option_of_help --help)
set(option_of_h -h)
set(option_of_version --version)
set(option_of_v -v)

if(CASE STREQUAL "help" OR CASE STREQUAL "h")
    set(ENVIRONMENT QT_QPA_PLATFORM=no-such-platform)
    run(${option_of_${CASE}})
    expect_status(0 "help must exit with 0")
    string(FIND "${out}" "Usage: " usage)
    string(FIND "${out}" "-v, --version" version)
    string(FIND "${out}" "-h, --help" help)
    if(NOT (usage GREATER_EQUAL 0 AND version GREATER 0 AND help GREATER 0))
        fail("help must list both options")
    endif()
    expect_equal(err "" "help must print nothing on stderr")
elseif(CASE STREQUAL "version" OR CASE STREQUAL "v")
    set(ENVIRONMENT QT_QPA_PLATFORM=no-such-platform)
    run(${option_of_${CASE}})
    expect_status(0 "version must exit with 0")
    expect_equal(out "Vidoma! ${VERSION}\n" "version must print the name and the project's version")
    expect_equal(err "" "version must print nothing on stderr")
elseif(CASE STREQUAL "unknown")
    # The toolkit's options are taken first, so the window system is reached here; the
    # offscreen one is enough. A window left open would run into the time-out.
    set(ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    run(--colour=blue)
    expect_failure("an unknown option must exit non-zero")
    string(FIND "${err}" "vidoma: Unknown option 'colour'." named)
    string(FIND "${err}" "vidoma --help" hint)
    if(NOT (named GREATER_EQUAL 0 AND hint GREATER 0))
        fail("stderr must name the option and point to --help")
    endif()
    expect_equal(out "" "nothing may go to stdout")
elseif(CASE STREQUAL "argument")
    set(ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    # One file is the lesson to start with; a second one is refused before any window.
    run(good.vidoma.toml lesson2.txt)
    expect_failure("a second argument must exit non-zero")
    expect_found(err "vidoma: Unexpected argument 'lesson2.txt'." "stderr must name the argument")
elseif(CASE STREQUAL "file_bad")
    # A faulty lesson file: its errors on stderr at once, then the box over the built-in
    # lesson, which holds the program until the time-out stops it.
    set(ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    run(TIMEOUT 3 bad.vidoma.toml)
    expect_found(err "bad.vidoma.toml:18:1: error: unknown key 'anwser' in item 1 of exercise 2; did you mean 'answer'?"
        "stderr must give the file's errors with their lines and columns")
    expect_timeout("after its errors the program must go on with the built-in lesson")
elseif(CASE STREQUAL "file_good")
    # A good lesson file: no error, and the program runs with it until the time-out stops it.
    set(ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    run(TIMEOUT 3 good.vidoma.toml)
    string(FIND "${err}" "error" faulted)
    if(NOT (faulted EQUAL -1))
        fail("a good lesson file must open without an error")
    endif()
    expect_timeout("with a good lesson file the program must start and keep running")
elseif(CASE STREQUAL "toolkit")
    # A toolkit option is no unknown option: with one the program starts as usual, which a
    # refusal would prevent. It is stopped by the time-out of a second; under an emulator only
    # once the program is surely running: Wine takes seconds to start a program in a prefix it
    # has let go idle, so a second in the program had not read its options yet, and once the
    # programs started after such a stop found Wine unable to make their windows.
    set(ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    set(running 1)
    if(EMULATOR)
        set(running 15)
    endif()
    run(TIMEOUT ${running} -style Fusion)
    expect_timeout("with -style the program must start and keep running")
elseif(CASE STREQUAL "nodisplay" OR CASE STREQUAL "noplugin" OR CASE STREQUAL "deaddisplay")
    # Without a window system the program says in one line what is missing and how to start
    # it, and exits with 1 instead of aborting with a core dump.
    if(CASE STREQUAL "nodisplay")
        # As from ssh without X forwarding, or from cron.
        set(ENVIRONMENT --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_SESSION_TYPE --unset=QT_QPA_PLATFORM)
        set(expected "no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not set)")
    elseif(CASE STREQUAL "noplugin")
        set(ENVIRONMENT --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform)
        set(expected "the Qt platform plugin \"no-such-platform\" is not installed")
    else()
        # A display that nothing serves; an X display's number is at most a few hundred.
        set(ENVIRONMENT --unset=WAYLAND_DISPLAY DISPLAY=:64999 QT_QPA_PLATFORM=xcb)
        set(expected "no window could be opened: the Qt platform plugin \"xcb\" found no X display at DISPLAY=\":64999\"")
    endif()
    run()
    expect_status(1 "without a window system the program must exit with 1")
    string(FIND "${err}" "vidoma: ${expected}" named)
    if(NOT (named EQUAL 0))
        fail("stderr must begin with what is missing")
    endif()
    string(REGEX MATCHALL "\n" ends "${err}")
    list(LENGTH ends lines)
    string(REGEX MATCH "start it|install" how "${err}")
    if(NOT (lines EQUAL 1 AND how))
        fail("stderr must be one line that says how to start it")
    endif()
    expect_equal(out "" "nothing may go to stdout")
elseif(CASE MATCHES "^check_")
    # Lesson files are checked without a window system: a platform that does not exist would
    # stop the program if it tried to open one. The files are named as the teacher named them.
    set(ENVIRONMENT --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform)
    # One string: the messages hold semicolons, which would cut a list.
    string(CONCAT bad_errors
        "bad.vidoma.toml:9:31: error: gap 2 has no answer; write {} for a gap that stays empty\n"
        "bad.vidoma.toml:15:1: error: item 1 of exercise 2 has no 'answer'\n"
        "bad.vidoma.toml:18:1: error: unknown key 'anwser' in item 1 of exercise 2; did you mean 'answer'?\n"
        "bad.vidoma.toml:25:11: error: picture 'pics/taxi.png' not found next to the lesson\n")
    if(CASE STREQUAL "check_ok")
        run(--check good.vidoma.toml)
        set(expected_status 0)
        set(expected_out "good.vidoma.toml: ok (3 exercises)\n")
        set(expected_err "")
    elseif(CASE STREQUAL "check_bad")
        run(--check bad.vidoma.toml)
        set(expected_status 1)
        set(expected_out "")
        set(expected_err "${bad_errors}")
    elseif(CASE STREQUAL "check_several")
        # Each file is checked, whatever the one before it gave.
        run(--check bad.vidoma.toml good.vidoma.toml missing.vidoma.toml)
        set(expected_status 1)
        set(expected_out "good.vidoma.toml: ok (3 exercises)\n")
        set(expected_err "${bad_errors}missing.vidoma.toml: error: there is no such file\n")
    elseif(CASE STREQUAL "check_nothing")
        run(--check)
        set(expected_status 1)
        set(expected_out "")
        set(expected_err "vidoma: --check needs the lesson files to check, as in: vidoma --check lesson.vidoma.toml\n")
    else()
        message(FATAL_ERROR "unknown case ${CASE}")
    endif()
    expect_status(${expected_status} "--check must exit with ${expected_status}")
    expect_equal(out "${expected_out}" "stdout must be:\n${expected_out}")
    expect_equal(err "${expected_err}" "stderr must be:\n${expected_err}")
else()
    message(FATAL_ERROR "unknown case ${CASE}")
endif()

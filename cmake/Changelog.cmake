# CHANGELOG.md at the root is the one record of Ostrevan's versions: newest first, a section
# "## VERSION - YYYY-MM-DD" for each, made of "- " items whose further lines are indented by two
# spaces. This reads the newest section, stops the build if its version is not PROJECT_VERSION,
# and sets OSTREVAN_RELEASE_DATE for the AppStream release and the manual pages.
# ostrevan_debian_changelog() writes the record in the form Debian keeps it in a package.

set(OSTREVAN_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${OSTREVAN_CHANGELOG})

set(OSTREVAN_CHANGELOG_HEADING "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")

file(STRINGS ${OSTREVAN_CHANGELOG} ostrevan_changelog_lines)
set(OSTREVAN_RELEASE_DATE "")
foreach(line IN LISTS ostrevan_changelog_lines)
    if(line MATCHES "${OSTREVAN_CHANGELOG_HEADING}")
        set(OSTREVAN_RELEASE_DATE ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
        if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
            message(FATAL_ERROR "CHANGELOG.md: the newest version is ${CMAKE_MATCH_1}, but the "
                "project's is ${PROJECT_VERSION}; give the new version its section.")
        endif()
        break()
    elseif(line MATCHES "^##")
        message(FATAL_ERROR "CHANGELOG.md: '${line}' is not a heading '## VERSION - YYYY-MM-DD'")
    endif()
endforeach()
if(NOT OSTREVAN_RELEASE_DATE)
    message(FATAL_ERROR "CHANGELOG.md has no section '## VERSION - YYYY-MM-DD'")
endif()

# The day as a changelog trailer gives it, "Tue, 15 Dec 2026", before the time: the day of the
# week by Sakamoto's method, which counts from Sunday.
function(ostrevan_changelog_date year month day result)
    string(REGEX REPLACE "^0" "" month ${month})
    string(REGEX REPLACE "^0" "" day ${day})
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    set(names Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    list(GET months ${index} month_name)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    list(GET names ${weekday} weekday_name)
    if(day LESS 10)
        set(day 0${day})
    endif()
    set(${result} "${weekday_name}, ${day} ${month_name} ${year}" PARENT_SCOPE)
endfunction()

# ostrevan_debian_changelog(OUTPUT PACKAGE MAINTAINER): every section of CHANGELOG.md as an entry
# of a Debian changelog, which is what lintian reads usr/share/doc/PACKAGE/changelog.gz as in a
# package without a Debian revision. The file is rewritten only when its text changes.
function(ostrevan_debian_changelog output package maintainer)
    set(text "")
    set(previous_date "")
    set(hour 23)
    set(open_entry "")
    foreach(line IN LISTS ostrevan_changelog_lines)
        if(line MATCHES "${OSTREVAN_CHANGELOG_HEADING}")
            string(APPEND text "${open_entry}")
            ostrevan_changelog_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} date)
            # Versions released on one day keep their order by the hour: the newest at 23:00, the
            # one before it at 22:00, as Debian wants each entry newer than the last.
            if(date STREQUAL previous_date)
                math(EXPR hour "${hour} - 1")
            else()
                set(hour 23)
            endif()
            set(previous_date "${date}")
            string(APPEND text "${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            set(open_entry "\n -- ${maintainer}  ${date} ${hour}:00:00 +0000\n\n")
        elseif(NOT open_entry)
            # The title and the words on the format before the first section.
        elseif(line MATCHES "^- (.+)$")
            string(APPEND text "  * ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^  ([^ ].*)$")
            string(APPEND text "    ${CMAKE_MATCH_1}\n")
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "CHANGELOG.md: '${line}' is neither an item '- ...', nor an "
                "item's further line indented by two spaces, nor a heading '## VERSION - YYYY-MM-DD'")
        endif()
    endforeach()
    string(REGEX REPLACE "\n\n$" "\n" text "${text}${open_entry}")
    set(old "")
    if(EXISTS ${output})
        file(READ ${output} old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE ${output} "${text}")
    endif()
endfunction()

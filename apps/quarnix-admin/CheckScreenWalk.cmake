# Runs APP's screen walk on an empty isolated profile and checks what it leaves: exit code 0, the report
# (CR LF lines, a summary that adds up, the same text on standard output) and a 1280×820 PNG for every
# screen the report says drew, Home's landing and Get started screens among them. Then the walk again on
# a profile whose forms folder holds the markup fixtures (FIXTURES): Home shows a page per form.
# The profiles named are a shared 1777 folder (under umask 000), a deep one that does not exist (under
# umask 022) and a link to a 0755 folder: each named folder keeps its mode and content, since the walk
# draws a copy of the profile.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/profile)
execute_process(COMMAND chmod 1777 ${WORK_DIR}/profile)
set(out ${WORK_DIR}/out)

# The mode of `path` in octal, as stat prints it.
function(mode_of path variable)
  execute_process(COMMAND stat -L -c %a ${path} OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} ${mode} PARENT_SCOPE)
endfunction()
# Fails unless `folder` has `expected` mode and every folder and file below it is owner-only.
function(expect_modes folder expected)
  mode_of(${folder} mode)
  if(NOT mode STREQUAL expected)
    message(FATAL_ERROR "${folder} is ${mode} after the walk, not ${expected}")
  endif()
  execute_process(COMMAND find -L ${folder} -mindepth 1 ( -type d ! -perm 700 ) -o ( -type f ! -perm 600 )
                  OUTPUT_VARIABLE open)
  if(NOT open STREQUAL "")
    message(FATAL_ERROR "not owner-only after the walk:\n${open}")
  endif()
endfunction()

# Fails when a walk changed an element off its scene's drawing thread: the optimised program names each
# such change on standard error ("[tirsane] ...") and carries on, so only its words show it.
function(expect_no_off_frame_change err)
  if(err MATCHES "\\[tirsane\\] [^\n]*")
    message(FATAL_ERROR "the walk changed an element off its drawing thread: ${CMAKE_MATCH_0}")
  endif()
endfunction()

execute_process(COMMAND sh -c "umask 000 && exec \"$@\"" sh ${CMAKE_COMMAND} -E env HOME=${WORK_DIR}/home
                        ${APP} --data-dir ${WORK_DIR}/profile --screen-walk ${out}
                RESULT_VARIABLE code OUTPUT_VARIABLE printed ERROR_VARIABLE err)
expect_no_off_frame_change("${err}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "the screen walk exited with ${code}\n${printed}\n${err}")
endif()
if(NOT EXISTS ${out}/screen-walk.txt)
  message(FATAL_ERROR "no screen-walk.txt in ${out}")
endif()
# Line ends are checked on the bytes: CMake's text reads drop carriage returns.
file(READ ${out}/screen-walk.txt hex HEX)
string(REGEX REPLACE "(..)" "\\1;" bytes "${hex}")
string(REPLACE "0d;0a;" "crlf;" bytes "${bytes}")
if(NOT bytes MATCHES "crlf;$" OR bytes MATCHES "(^|;)0[ad];")
  message(FATAL_ERROR "every line of the report must end with CR LF (bytes: ${bytes})")
endif()

file(READ ${out}/screen-walk.txt report)
string(REPLACE "\r" "" report "${report}")
string(REPLACE "\r" "" printed "${printed}")
if(NOT report STREQUAL printed)
  message(FATAL_ERROR "standard output differs from screen-walk.txt:\n${printed}\n---\n${report}")
endif()
if(NOT report MATCHES "^([0-9]+) of ([0-9]+) screens drew; 0 threw; [0-9]+ text runs checked; [0-9]+ ms rendering\\.\n")
  message(FATAL_ERROR "unexpected summary line:\n${report}")
endif()
set(drew ${CMAKE_MATCH_1})
set(total ${CMAKE_MATCH_2})
if(NOT drew EQUAL total OR total LESS 2)
  message(FATAL_ERROR "${drew} of ${total} screens drew:\n${report}")
endif()

foreach(screen "home / \\(landing\\)" "home / Get started")
  if(NOT report MATCHES "\nok      ${screen}  [0-9]+ text runs  [0-9.]+ % ink  [ 0-9.]+ ms\n")
    message(FATAL_ERROR "no 'ok' line for ${screen}:\n${report}")
  endif()
endforeach()

file(GLOB pngs ${out}/*.png)
list(LENGTH pngs count)
if(count EQUAL 0)
  message(FATAL_ERROR "the walk wrote no PNG")
endif()
foreach(name home---landing-.png home--get-started.png)
  if(NOT EXISTS ${out}/${name})
    message(FATAL_ERROR "missing ${name}; the walk wrote: ${pngs}")
  endif()
endforeach()
# Each screen in the standard window and again in the small one ("@1024x700").
set(small 0)
foreach(png IN LISTS pngs)
  # Bytes 16 to 23 of a PNG are the width and height of its IHDR chunk, big-endian.
  file(READ ${png} size OFFSET 16 LIMIT 8 HEX)
  if(png MATCHES "@1024x700\\.png$")
    math(EXPR small "${small} + 1")
    if(NOT size STREQUAL "00000400000002bc")
      message(FATAL_ERROR "${png} is not 1024×700 (IHDR size ${size})")
    endif()
  elseif(NOT size STREQUAL "0000050000000334")
    message(FATAL_ERROR "${png} is not 1280×820 (IHDR size ${size})")
  endif()
endforeach()
math(EXPR standard "${count} - ${small}")
if(NOT small EQUAL standard)
  message(FATAL_ERROR "${standard} screens of 1280×820 but ${small} of 1024×700")
endif()
message(STATUS "${drew} of ${total} screens drew; ${standard} PNGs of 1280×820 and as many of 1024×700")
expect_modes(${WORK_DIR}/profile 1777)

# A profile deep in a tree: the paths pages show (the skills root, the local data folder) are
# shortened or scroll in their boxes, whatever the folder the walk runs in.
set(deep ${WORK_DIR}/deep/a-profile-kept-in-a-folder-whose-name-runs-on/and-on-through-more-folders/than-a-row-can-show/profile)
execute_process(COMMAND sh -c "umask 022 && exec \"$@\"" sh ${CMAKE_COMMAND} -E env HOME=${WORK_DIR}/home
                        ${APP} --data-dir ${deep} --screen-walk ${WORK_DIR}/deep-out
                RESULT_VARIABLE code OUTPUT_VARIABLE printed ERROR_VARIABLE err)
expect_no_off_frame_change("${err}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "the screen walk on a deep profile exited with ${code}\n${printed}\n${err}")
endif()
# The walk draws a copy of the profile: a profile that did not exist is not made by walking it.
if(EXISTS ${WORK_DIR}/deep)
  message(FATAL_ERROR "the walk made ${WORK_DIR}/deep, the profile it was only to walk")
endif()

if(FIXTURES)
  set(forms_out ${WORK_DIR}/forms-out)
  file(COPY ${FIXTURES}/order-entry.form.json ${FIXTURES}/unknown-type.form.json ${FIXTURES}/bad-font-size.form.json
       DESTINATION ${WORK_DIR}/forms-profile/forms)
  execute_process(COMMAND chmod 755 ${WORK_DIR}/forms-profile)
  file(CREATE_LINK ${WORK_DIR}/forms-profile ${WORK_DIR}/forms-link SYMBOLIC)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK_DIR}/home
                          ${APP} --data-dir ${WORK_DIR}/forms-link --screen-walk ${forms_out}
                  RESULT_VARIABLE code OUTPUT_VARIABLE printed ERROR_VARIABLE err)
  expect_no_off_frame_change("${err}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "the screen walk over the fixtures exited with ${code}\n${printed}\n${err}")
  endif()
  file(READ ${forms_out}/screen-walk.txt report)
  string(REPLACE "\r" "" report "${report}")
  foreach(screen "Order entry" "Unknown type" "Bad font size")
    if(NOT report MATCHES "\nok      home / ${screen}  [0-9]+ text runs  [0-9.]+ % ink  [ 0-9.]+ ms\n")
      message(FATAL_ERROR "no 'ok' line for home / ${screen}:\n${report}")
    endif()
  endforeach()
  if(NOT EXISTS ${forms_out}/home--order-entry.png)
    message(FATAL_ERROR "missing home--order-entry.png")
  endif()
  message(STATUS "Home showed the fixture forms")
  mode_of(${WORK_DIR}/forms-profile mode)
  if(NOT mode STREQUAL "755" OR NOT IS_SYMLINK ${WORK_DIR}/forms-link)
    message(FATAL_ERROR "the linked profile's folder is ${mode} after the walk, not 755")
  endif()
endif()

# The walk presses what a user presses (it makes a skill and a workflow): a profile it walked is as it
# was, every folder, file and byte, and the next walk on it draws every screen again.
function(profile_state dir out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT entries)
  set(state "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${dir}/${entry})
      string(APPEND state "${entry}/\n")
    else()
      file(SHA256 ${dir}/${entry} sum)
      string(APPEND state "${entry} ${sum}\n")
    endif()
  endforeach()
  set(${out} "${state}" PARENT_SCOPE)
endfunction()

# Its skills folder is a link to a folder outside it, where the walk's skill must not land either; a
# second link leads back into the profile.
set(walked ${WORK_DIR}/walked-profile)
set(linked ${WORK_DIR}/linked-skills)
file(MAKE_DIRECTORY ${walked}/forms ${linked}/kept)
file(WRITE ${linked}/kept/SKILL.md "---\nname: kept\ndescription: A skill the profile had before.\n---\nKept.\n")
file(CREATE_LINK ${linked} ${walked}/skills SYMBOLIC)
file(CREATE_LINK ${walked}/forms ${walked}/forms-again SYMBOLIC)
if(FIXTURES)
  file(COPY ${FIXTURES}/order-entry.form.json DESTINATION ${walked}/forms)
endif()
profile_state(${walked} before)
profile_state(${linked} linked_before)
foreach(round 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK_DIR}/home
                          ${APP} --data-dir ${walked} --screen-walk ${WORK_DIR}/walked-out-${round}
                  RESULT_VARIABLE code OUTPUT_VARIABLE printed ERROR_VARIABLE err)
  expect_no_off_frame_change("${err}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "walk ${round} on one profile exited with ${code}\n${printed}\n${err}")
  endif()
endforeach()
profile_state(${walked} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the walks changed the profile they walked; before:\n${before}\nafter:\n${after}")
endif()
profile_state(${linked} linked_after)
if(NOT linked_before STREQUAL linked_after)
  message(FATAL_ERROR "the walks wrote through the profile's link into ${linked}; before:\n${linked_before}\nafter:\n${linked_after}")
endif()
message(STATUS "two walks in a row left the profile as it was")

# A temporary folder that is not there: the walk cannot make its copy and says so in its own words.
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK_DIR}/home TMPDIR=${WORK_DIR}/no-such-folder
                        ${APP} --data-dir ${WORK_DIR}/profile --screen-walk ${WORK_DIR}/no-tmp-out
                RESULT_VARIABLE code OUTPUT_VARIABLE printed ERROR_VARIABLE err)
expect_no_off_frame_change("${err}")
set(said "[quarnix-admin] The screen walk has no temporary folder for its copy of the profile: '${WORK_DIR}/no-such-folder' (TMPDIR) is not there (no such file or directory).\n")
if(NOT code STREQUAL "1" OR NOT err MATCHES "\\[quarnix-admin\\] The screen walk has no temporary folder")
  message(FATAL_ERROR "a missing TMPDIR: exit ${code}, standard error '${err}', expected:\n'${said}'")
endif()
string(FIND "${err}" "${said}" at)
if(at EQUAL -1 OR err MATCHES "Exception|filesystem error")
  message(FATAL_ERROR "a missing TMPDIR: standard error '${err}', expected:\n'${said}'")
endif()
message(STATUS "a missing TMPDIR is refused with the walk's sentence")

# The layers' rules, checked when configuring (and the include rule again at
# each build, as a script: cmake -DRIGMO_SOURCE_DIR=... -P RigmoLayers.cmake):
# - a toolkit-free library never reaches QtGui or QtWidgets;
# - no two libraries link each other, directly or round a circle;
# - the folders are floors: a folder's files include headers of its own floor
#   or a lower one, and its libraries link libraries of those floors only;
#   every folder of src/ is on one.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()

# The floors from the bottom up, one folder each.
set(RIGMO_FLOORS
  src/resources
  src/ground
  src/linkapi
  src/controls
  src/parts
  src/serial
  src/commands
  src/link
  src/editors
  src/design
  src/app
  tools/rigsim
  tools/rigmo-peer
)

# The libraries that hold toolkit-free logic. Configuring fails when one of
# them reaches QtGui or QtWidgets, directly or through another library, so the
# rule that logic stays testable without widgets is CMake's, not a habit.
set(RIGMO_TOOLKIT_FREE_TARGETS
  rigmo_resources rigmo_ground rigmo_linkapi rigmo_link rigmo_serialcore rigmo_commandcore rigmo_peer
  rigmo_rigctlcore rigmo_controlscore rigmo_partscore rigmo_editorscore rigmo_designcore rigmo_appcore
  rigmo_rigsim
)

# Every target reached from target through link lists, target included.
function(_rigmo_collect_links target out)
  set(seen ${${out}})
  if(target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  if(TARGET ${target})
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
      _rigmo_collect_links(${aliased} seen)
    endif()
    _rigmo_direct_links(${target} links)
    foreach(link ${links})
      _rigmo_collect_links(${link} seen)
    endforeach()
  endif()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(rigmo_check_toolkit_free)
  foreach(target ${RIGMO_TOOLKIT_FREE_TARGETS})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "toolkit-free target ${target} does not exist (cmake/RigmoLayers.cmake)")
    endif()
    set(reached "")
    _rigmo_collect_links(${target} reached)
    foreach(forbidden Qt6::Gui Qt6::Widgets Qt6::GuiPrivate Qt6::WidgetsPrivate)
      if(forbidden IN_LIST reached)
        message(FATAL_ERROR "${target} holds toolkit-free logic but reaches ${forbidden}; "
                            "move the widget code to the folder's widgets library")
      endif()
    endforeach()
  endforeach()
endfunction()

# The floor of a folder given relative to the source tree (-1: not a floor).
function(_rigmo_floor_of folder out)
  list(FIND RIGMO_FLOORS "${folder}" floor)
  set(${out} ${floor} PARENT_SCOPE)
endfunction()

# The targets of a folder that the floors hold (libraries and executables).
function(_rigmo_floor_targets out)
  set(all "")
  foreach(folder ${RIGMO_FLOORS})
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "UTILITY")
        list(APPEND all ${target})
      endif()
    endforeach()
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The targets a target names in its own link lists (not through others).
function(_rigmo_direct_links target out)
  set(direct "")
  get_target_property(type ${target} TYPE)
  set(props INTERFACE_LINK_LIBRARIES)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    list(APPEND props LINK_LIBRARIES)
  endif()
  foreach(prop ${props})
    get_target_property(links ${target} ${prop})
    if(links)
      foreach(link ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT link MATCHES "^\\$<" AND TARGET ${link})
          get_target_property(aliased ${link} ALIASED_TARGET)
          if(aliased)
            set(link ${aliased})
          endif()
          list(APPEND direct ${link})
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES direct)
  set(${out} ${direct} PARENT_SCOPE)
endfunction()

# Depth first from target; a target met again while still on the path closes
# a circle, which is named whole.
function(_rigmo_walk_for_cycle target path)
  list(APPEND path ${target})
  get_property(links GLOBAL PROPERTY _RIGMO_LINKS_${target})
  foreach(link ${links})
    if(link IN_LIST path)
      list(FIND path ${link} from)
      list(SUBLIST path ${from} -1 circle)
      list(APPEND circle ${link})
      list(JOIN circle " -> " shown)
      message(FATAL_ERROR "the libraries link round a circle: ${shown}; "
                          "move what they share into a library below them (cmake/RigmoLayers.cmake)")
    endif()
    get_property(done GLOBAL PROPERTY _RIGMO_DONE_${link})
    if(NOT done)
      _rigmo_walk_for_cycle(${link} "${path}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _RIGMO_DONE_${target} TRUE)
endfunction()

function(rigmo_check_floor_links)
  _rigmo_floor_targets(targets)
  foreach(target ${targets})
    _rigmo_direct_links(${target} links)
    set(own "")
    foreach(link ${links})
      if(link IN_LIST targets)
        list(APPEND own ${link})
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY _RIGMO_LINKS_${target} "${own}")
    set_property(GLOBAL PROPERTY _RIGMO_DONE_${target} FALSE)
  endforeach()
  foreach(target ${targets})
    get_property(done GLOBAL PROPERTY _RIGMO_DONE_${target})
    if(NOT done)
      _rigmo_walk_for_cycle(${target} "")
    endif()
  endforeach()
  foreach(target ${targets})
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    _rigmo_floor_of(${folder} floor)
    get_property(links GLOBAL PROPERTY _RIGMO_LINKS_${target})
    foreach(link ${links})
      get_target_property(linkdir ${link} SOURCE_DIR)
      file(RELATIVE_PATH linkfolder ${PROJECT_SOURCE_DIR} ${linkdir})
      _rigmo_floor_of(${linkfolder} linkfloor)
      if(linkfloor GREATER floor)
        message(FATAL_ERROR "${target} (${folder}) links ${link} of ${linkfolder}, a floor above it "
                            "(the floors' order is RIGMO_FLOORS in cmake/RigmoLayers.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()

# The line of the first place where text occurs in file, for the messages.
function(_rigmo_line_of file text out)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  set(line 1)
  if(at GREATER 0)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${count} + 1")
  endif()
  set(${out} ${line} PARENT_SCOPE)
endfunction()

# The sources each floor holds; a .ui file counts for the headers of the
# widgets it promotes.
function(_rigmo_floor_sources source_dir folder out)
  # A file added or removed configures again (not in script mode, which has no build to redo).
  set(again "")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(again CONFIGURE_DEPENDS)
  endif()
  file(GLOB files LIST_DIRECTORIES false ${again} ${source_dir}/${folder}/*.h ${source_dir}/${folder}/*.cpp
       ${source_dir}/${folder}/*.ui ${source_dir}/${folder}/*.in)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(rigmo_floor_sources source_dir out)
  set(all "")
  foreach(folder ${RIGMO_FLOORS})
    _rigmo_floor_sources(${source_dir} ${folder} files)
    list(APPEND all ${files})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Every quoted include of a header that lives in one of the floors must find it
# on the includer's floor or below. Includes are matched by the header's name,
# as the include paths find them, so two floors may not hold headers of the
# same name.
function(rigmo_check_floor_includes source_dir)
  # Every folder of src/ stands on a floor of its own, so a new one is placed
  # in the order before anything can include from it.
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${source_dir} ${source_dir}/src/*)
  foreach(folder ${folders})
    if(IS_DIRECTORY ${source_dir}/${folder} AND NOT folder IN_LIST RIGMO_FLOORS)
      message(FATAL_ERROR "${folder} is on no floor: add it to RIGMO_FLOORS in cmake/RigmoLayers.cmake")
    endif()
  endforeach()
  foreach(folder ${RIGMO_FLOORS})
    file(GLOB headers LIST_DIRECTORIES false RELATIVE ${source_dir}/${folder} ${source_dir}/${folder}/*.h)
    foreach(header ${headers})
      get_property(known GLOBAL PROPERTY _RIGMO_HEADER_${header})
      if(known)
        message(FATAL_ERROR "${header} is in both ${known} and ${folder}: an include cannot tell them apart")
      endif()
      set_property(GLOBAL PROPERTY _RIGMO_HEADER_${header} ${folder})
    endforeach()
  endforeach()
  set(floor 0)
  foreach(folder ${RIGMO_FLOORS})
    _rigmo_floor_sources(${source_dir} ${folder} files)
    foreach(file ${files})
      if(file MATCHES "\\.ui$")
        file(STRINGS ${file} lines REGEX "<header>[^<]+</header>")
        set(pattern "<header>([^<]+)</header>")
      else()
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
        set(pattern "#[ \t]*include[ \t]*\"([^\"]+)\"")
      endif()
      foreach(line ${lines})
        string(REGEX MATCH "${pattern}" found "${line}")
        set(name ${CMAKE_MATCH_1})
        get_filename_component(header "${name}" NAME)
        get_property(owner GLOBAL PROPERTY _RIGMO_HEADER_${header})
        if(NOT owner)
          continue()
        endif()
        _rigmo_floor_of(${owner} ownerfloor)
        if(ownerfloor GREATER floor)
          _rigmo_line_of(${file} "${found}" at)
          file(RELATIVE_PATH shown ${source_dir} ${file})
          message(FATAL_ERROR "${shown}:${at}: includes ${header} of ${owner}, a floor above ${folder}; "
                              "move one of them (the floors' order is RIGMO_FLOORS in cmake/RigmoLayers.cmake)")
        endif()
      endforeach()
    endforeach()
    math(EXPR floor "${floor} + 1")
  endforeach()
endfunction()

# Configuring checks it all; each build checks the includes again when a file
# of the floors has changed.
function(rigmo_check_layers)
  rigmo_check_floor_links()
  rigmo_check_toolkit_free()
  rigmo_check_floor_includes(${PROJECT_SOURCE_DIR})
  rigmo_floor_sources(${PROJECT_SOURCE_DIR} sources)
  set(stamp ${PROJECT_BINARY_DIR}/rigmo_floors.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRIGMO_SOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/RigmoLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/RigmoLayers.cmake
    COMMENT "Checking that each folder includes only from its floor or below"
    VERBATIM)
  add_custom_target(rigmo_floors ALL DEPENDS ${stamp})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  rigmo_check_floor_includes(${RIGMO_SOURCE_DIR})
endif()

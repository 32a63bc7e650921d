# Who may link whom: the game's layers, written once. Included from the root CMakeLists.txt after
# every game library is made (a folder part with no sources is not made: its arrows are skipped).
#
#   engine  <-  rules (<folder>)  <-  screens (<folder>_ui)  <-  debug  <-  game (app)
#
# Each arrow below is a target_link_libraries of a static library on the ones it calls. A static
# library is searched once, in the order these arrows give; a call with no arrow behind it fails to
# link when the called library comes first on the line, so a new call against the layers shows up
# here. tools/layers/check-layers.py (a stage of scripts/test) checks the includes: no rules file
# includes what is shown, the engine no game folder, shipping code no debug aid.

# touchline_links(<library> <what it calls>...): the arrows of one library, those whose ends exist.
function(touchline_links lib)
  if(NOT TARGET ${lib})
    return()
  endif()
  set(deps)
  foreach(d ${ARGN})
    if(TARGET ${d} AND NOT d STREQUAL lib)
      list(APPEND deps ${d})
    endif()
  endforeach()
  if(deps)
    target_link_libraries(${lib} PUBLIC ${deps})
  endif()
endfunction()

# ---- The rules, bottom up; each calls only those below it:
#   core < services < kickscene, ai < simulation < progression < career < matchday < modes < replay
# (core: the career record, the world data, the save slots, the texts; progression is above
# simulation: the rewards read a simulated match's result.)
touchline_links(services core)
touchline_links(kickscene core)
touchline_links(ai core kickscene)
touchline_links(simulation core kickscene)
touchline_links(progression core services simulation)
touchline_links(career core simulation)
touchline_links(matchday core simulation)
touchline_links(modes core services kickscene)
touchline_links(replay core services kickscene)

# ---- The screens (and the kick scene's objects under kickscene/scene, ai/scene). Each calls its
# own folder's rules, any rules below it, and the shared screen kit (core_ui: the start page, the
# alerts, the lists, the top bar's parts).
foreach(dir core services simulation kickscene ai replay progression matchday modes career)
  touchline_links(${dir}_ui ${dir} core_ui core services kickscene ai simulation progression career matchday
    modes replay)
endforeach()

# ---- The screens call one another only downwards, in the order
#   core_ui < services_ui < kickscene_ui < ai_ui < simulation_ui < replay_ui < progression_ui
#     < matchday_ui < modes_ui < career_ui
# (every one calls core_ui, the shared kit, by the arrows above; simulation has no screens today).
# A screen that opens a screen or scene built above it, or reaches a part of one (the start page
# opens the career slots, the shop goes back to the hub, the kick scene builds the modes' training
# HUD and gives its people their bodies and AI), names it in core_ui's screen links
# (core/ui/ScreenLinks.h); the folder that builds it sets the opener at start-up, from app/Game.cpp's
# linkScreens(), the one place that wires them. The AI components (ai_ui) sit on the kick scene's
# objects and read its ball, cameras, animations and levels; the scene names none of their types.
# It finds a body by the part of it the scene knows (KickBody, kickscene/scene) and reaches the AI
# only through those links: it adds the bodies and the AI state each person starts in (by a
# BodyBrain), stands the keeper where KeeperAI says, has the kicker shoot and the free-kick taker
# set up a curve shot, and sends the team-mates on their runs. The sums both use (ai::faceFlat and
# the horizontal turns, where the ball drops) are rules below them. So kickscene_ui needs no symbol
# from ai_ui, not even a type's information or virtual table: kickscene_ui_link_check (below)
# fails to link if it does.
touchline_links(ai_ui kickscene_ui services_ui)
touchline_links(kickscene_ui services_ui)
touchline_links(simulation_ui kickscene_ui)
touchline_links(replay_ui kickscene_ui services_ui)
touchline_links(progression_ui services_ui replay_ui)
touchline_links(matchday_ui services_ui simulation_ui kickscene_ui progression_ui)
touchline_links(modes_ui services_ui kickscene_ui replay_ui progression_ui matchday_ui)
touchline_links(career_ui services_ui simulation_ui kickscene_ui replay_ui progression_ui matchday_ui modes_ui)

# ---- The screens' order, checked where it is kept: a screens library named below is linked whole,
# with only what its own arrows bring, into a program that does nothing (<library>_link_check,
# built with everything else). Any reference to a library above it, a call or a component type's
# type information or virtual table (which a whole game binary would meet anyway), has nothing to
# meet it there and fails that link. The sanitizer builds check it too: UndefinedBehaviorSanitizer's
# checks name the type information of every class a member is reached through, so a screen below
# that touches a member of a class above fails there (RewindView stops the replay's recording
# through a link for that reason).
function(touchline_link_check lib)
  if(NOT TARGET ${lib})
    return()
  endif()
  set(main ${CMAKE_BINARY_DIR}/layers/link_check_main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(${lib}_link_check ${main})
  target_link_libraries(${lib}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
endfunction()
touchline_link_check(kickscene_ui)

# ---- The developer aids sit on every screen and rule.
if(TARGET debug)
  foreach(lib ${TOUCHLINE_PRESENT_LIBS})
    if(NOT lib STREQUAL "debug")
      target_link_libraries(debug PUBLIC ${lib})
    endif()
  endforeach()
endif()

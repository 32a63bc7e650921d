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

# Screens open one another's screens: these arrows, bottom up in the order
#   core_ui < services_ui < kickscene_ui, ai_ui < simulation_ui < replay_ui < progression_ui
#     < matchday_ui < modes_ui < career_ui
touchline_links(ai_ui kickscene_ui services_ui)
touchline_links(kickscene_ui ai_ui services_ui)
touchline_links(simulation_ui kickscene_ui)
touchline_links(replay_ui kickscene_ui services_ui)
touchline_links(progression_ui services_ui replay_ui)
touchline_links(matchday_ui services_ui simulation_ui kickscene_ui progression_ui)
touchline_links(modes_ui services_ui kickscene_ui replay_ui progression_ui matchday_ui)
touchline_links(career_ui services_ui simulation_ui kickscene_ui replay_ui progression_ui matchday_ui modes_ui)

# Screens arrows against that order: each closes a cycle of screens libraries (CMake repeats them on
# the link line). They go as each screen opens the other by its template or scene name.
# - kickscene_ui and ai_ui call each other: the kick scene's session starts the keeper and the
#   defenders, which read the scene's ball and players.
# - core_ui -> the screens its start page and top bar open: the career slots (career_ui), the
#   challenges and the academy (kickscene_ui; CoreScenes builds the kick scene), the replay library
#   (replay_ui), the games service (services_ui), the top bar's hide on leaving a career
#   (progression_ui).
# - services_ui -> progression_ui (the shop's rows and art, the item and top-bar screens a purchase
#   opens), matchday_ui (the match-day art), kickscene_ui and modes_ui (the retry offer ends the
#   attempt or opens the arcade result).
# - kickscene_ui -> simulation_ui (an attempt reports to the match simulator), modes_ui (the modes'
#   scene parts: training HUD, bull's-eye, academy levels; the arcade result), replay_ui (the
#   recorder's events, the replay screen).
# - replay_ui -> modes_ui: the bull's-eye targets of a replayed challenge.
# - progression_ui -> matchday_ui (the match-day art), modes_ui (the event and training screens),
#   career_ui (the hub, the more page); matchday_ui -> modes_ui (the event screens), career_ui (the
#   hub, the season end, the cup-or-league choice).
# A screen that opens one above it without such an arrow names it in core_ui's screen links
# (core/ui/ScreenLinks.h); the owner sets the opener at start-up (app/Game.cpp's linkScreens).







# The rules libraries form no cycle: each is searched once. The linker reads each library once where
# it stands on the line; the screens' cycle is written out again as often as the longest chain of
# calls around it needs (CMake's LINK_INTERFACE_MULTIPLICITY: 2 by default; 4 today, less as it
# shrinks).
foreach(dir core services simulation kickscene ai replay progression matchday modes career)
  if(TARGET ${dir}_ui)
    set_property(TARGET ${dir}_ui PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  endif()
endforeach()

# ---- The developer aids sit on every screen and rule.
if(TARGET debug)
  foreach(lib ${TOUCHLINE_PRESENT_LIBS})
    if(NOT lib STREQUAL "debug")
      target_link_libraries(debug PUBLIC ${lib})
    endif()
  endforeach()
endif()

#!/usr/bin/env python3
"""One month of a career played like a player, in the real game under an X server of its own:
quick start, a fight arranged on the rankings, the month advanced until the fight is due,
played as an instant result, the purse collected, the career saved and loaded back from the
main menu, where a save before any career and the load of an empty slot are refused. The world is random: rows are found by their colours, never by names or numbers."""

import argparse
import os
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_e2e  # noqa: E402  (its X server, game process, input and pictures)
from game_e2e import (Game, Xvfb, base_env, button_records, check, picture, program_folder,  # noqa: E402
                      region_differences)

SAVE_SLOT = 3
EMPTY_SLOT = 7
SAVE_FILE_LENGTH = 480112
OFF_BUTTONS = (600, 590)  # below the status strip, over no button of any screen
HEADER = (490, 64, 270, 22)  # manager name and nation, month and year
STATUS_STRIP = (30, 508, 740, 20)  # age, career statistics, bank balance


def same_region(a, b, region):
    x, y, w, h = region
    return region_differences(a, x, y, b, x, y, w, h) == 0


def mean_region_difference(shot, sx, sy, pic, px, py, w, h):
    """Mean absolute channel difference of a shot region and a picture region: small for a
    picture blended almost opaque over the background."""
    total = 0
    for y in range(h):
        for a, b in zip(shot[2][sy + y][sx:sx + w], pic[2][py + y][px:px + w]):
            total += abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2])
    return total / (3.0 * w * h)


class Player:
    def __init__(self, game):
        self.game = game

    def click(self, x, y):
        self.game.click(x, y)
        self.game.move(*OFF_BUTTONS)

    def top_menu(self, b):
        self.click(75 * (b - 1) + 62, 56)

    def wait_for(self, shows, what, timeout=20):
        """Screenshots until shows(shot) holds; the shot, or None after the timeout."""
        deadline = time.time() + timeout
        while time.time() < deadline and self.game.process.poll() is None:
            shot = self.game.screenshot()
            if shot is not None and shows(shot):
                check(True, what)
                return shot
        check(False, what)
        return None


    def stays(self, shows, what, seconds=1.5):
        """Screenshots for a while: True when every one of them shows(shot)."""
        deadline = time.time() + seconds
        shots = 0
        while time.time() < deadline and self.game.process.poll() is None:
            shot = self.game.screenshot()
            if shot is None:
                continue
            shots += 1
            if not shows(shot):
                return check(False, what)
        return check(shots > 0 and self.game.process.poll() is None, what)


def red_row(shot, row):
    r, g, b = shot[2][124 + 17 * row][600]
    return r > 90 and g < 20 and b < 20


def green_row(shot, row):
    r, g, b = shot[2][124 + 17 * row][600]
    return g > 90 and r < 20 and b < 20


def grey_row(shot, row):
    r, g, b = shot[2][124 + 17 * row][600]
    return abs(r - 77) < 4 and abs(g - 77) < 4 and abs(b - 77) < 4


def slot_row(slot):
    return (270, 151 + 20 * slot, 260, 16)


def popup_frame(shot):
    """The message box: a white frame around a blue body under a black title bar."""
    px = shot[2]
    return (px[251][201] == (255, 255, 255) and px[300][201] == (255, 255, 255)
            and px[345][590] == (0, 102, 255) and px[262][590] == (0, 0, 0))


def career_run(display):
    folder = program_folder()
    game = Game(folder, base_env(display))
    if not check(game.find_window(), "the game opens its window for a career"):
        print(game.stderr_text())
        return
    player = Player(game)
    main_menu = picture(os.path.join(folder, "gfx", "mainmenu.jpg"))
    menu = picture(os.path.join(folder, "gfx", "menu.jpg"))
    ranks = picture(os.path.join(folder, "gfx", "RANKS.jpg"))
    calendar = picture(os.path.join(folder, "gfx", "CALENDAR.jpg"))
    panel = picture(os.path.join(folder, "gfx", "LOADSAVE.jpg"))
    outcomes = [picture(os.path.join(folder, "gfx", name)) for name in ("VICTORY.jpg", "DRAW.jpg", "LOST.jpg")]

    def on_boxers(shot):
        return region_differences(shot, 303, 110, menu, 800, 209, 117, 30) == 0

    def on_rankings(shot):  # the list header above the rows
        return region_differences(shot, 432, 105, menu, 331, 959, 327, 19) == 0

    def on_pre_fight(shot):  # the top of the career statistics panel, left of its title
        return region_differences(shot, 47, 230, menu, 453, 841, 60, 3) == 0 and not popup_frame(shot)

    def instant_button_shown(shot):  # blended at 0.8: about 8 off its picture, the bare panel about 40
        return mean_region_difference(shot, 724, 124, menu, 416, 926, 32, 32) < 20

    def on_load_save(shot):  # the panel above the slot list
        return region_differences(shot, 250, 100, panel, 0, 0, 300, 45) == 0

    quick = button_records(folder)[3]
    player.click(quick[4] + quick[2] // 2, quick[5] + quick[3] // 2)
    if not player.wait_for(on_boxers, "quick start shows the boxers screen"):
        return

    player.top_menu(4)
    shot = player.wait_for(on_rankings, "the top menu's fourth button shows the rankings")
    if not shot:
        return
    own = [r for r in range(20) if red_row(shot, r)]
    if not check(len(own) == 1, "the first boxer's row is marked red in the list of his page"):
        return
    # Any boxer ranked worse, or at most five places better, is a fair opponent.
    candidates = [r for r in (own[0] + 1, own[0] - 1, own[0] + 2, own[0] - 2) if 0 <= r < 20 and not grey_row(shot, r)]
    opponent = candidates[0]
    before = shot
    player.click(600, 124 + 17 * opponent + 8)
    shot = player.wait_for(lambda s: green_row(s, opponent), "a click on a row chooses the opponent (green)")
    if not shot:
        return
    check(region_differences(shot, 130, 314, before, 130, 314, 200, 14) > 0, "the opponent's name and age show")

    date = (130, 417, 204, 14)
    player.click(353, 424)  # the date one month later: a fight of next month
    shot = player.wait_for(lambda s: not same_region(s, before, date), "the later-date arrow changes the date")
    if not shot:
        return
    player.click(232, 468)  # OK: set the fight
    # The date line gives way to the arranged fight's date and purse.
    shot = player.wait_for(lambda s: region_differences(s, 47, 380, ranks, 0, 390, 375, 30) == 0,
                           "the set fight replaces the date arrows with its date and purse")
    if not shot:
        return
    check(region_differences(shot, 190, 460, before, 190, 460, 85, 18) > 0, "the cancel button takes the OK's place")

    player.top_menu(1)
    shot = player.wait_for(on_pre_fight, "the top menu's first button shows the pre-fight screen")
    if not shot:
        return
    check(not instant_button_shown(shot), "no fight is due this month")
    header_before = shot

    player.click(381, 478)  # proceed to the next month
    shot = player.wait_for(lambda s: region_differences(s, 272, 172, calendar, 0, 0, calendar[0], 40) == 0,
                           "the month advance shows the tip of the month")
    if not shot:
        return
    check(not same_region(shot, header_before, HEADER), "the header shows the new month")
    # The tip, then any message of the new month: one click closes one, a spare click does nothing.
    deadline = time.time() + 30
    while time.time() < deadline:
        player.click(*OFF_BUTTONS)
        shot = game.screenshot()
        if shot is not None and on_pre_fight(shot) and region_differences(shot, 272, 172, calendar, 0, 0, 50, 10) > 0:
            break
    if not check(shot is not None and on_pre_fight(shot), "clicks close the overlays on the pre-fight screen"):
        return
    if not check(instant_button_shown(shot), "the arranged fight is due now, with its instant-result button"):
        return
    due = shot

    player.click(381, 478)
    shot = player.wait_for(popup_frame, "an unplayed fight refuses the advance with a message")
    if not shot:
        return
    player.click(*OFF_BUTTONS)
    shot = player.wait_for(on_pre_fight, "the click closes the message")
    if not shot:
        return
    check(same_region(shot, due, HEADER) and instant_button_shown(shot), "the month did not advance")
    strip_before_fight = shot

    player.click(740, 140)  # the instant result of row 0

    def outcome_of(shot):
        return next((o for o in outcomes if region_differences(shot, 0, 0, o, 0, 0, 800, 500) == 0), None)

    shot = player.wait_for(outcome_of, "the instant result shows a victory, draw or defeat picture")
    if not shot:
        return
    check(region_differences(shot, 0, 576, outcome_of(shot), 0, 576, 800, 16) > 0, "with the closing line under it")

    player.click(*OFF_BUTTONS)
    shot = player.wait_for(on_pre_fight, "the result's click returns to the pre-fight screen")
    if not shot:
        return
    check(not instant_button_shown(shot), "the played fight is no longer due")
    check(not same_region(shot, strip_before_fight, STATUS_STRIP), "the career statistics and bank show the fight")
    saved = shot

    game.key("Escape")
    shot = player.wait_for(on_load_save, "Escape opens the in-game menu")
    if not shot:
        return
    player.click(400, 149 + 20 * SAVE_SLOT + 10)
    chosen = player.wait_for(lambda s: not same_region(s, shot, slot_row(SAVE_SLOT)), "a click on a slot marks its row")
    if not chosen:
        return
    player.click(454, 409)  # save game
    if not player.wait_for(on_boxers, "saving goes on to the boxers screen"):
        return
    path = os.path.join(folder, "save", "slot%d" % SAVE_SLOT)
    check(os.path.exists(path) and os.path.getsize(path) == SAVE_FILE_LENGTH,
          "save/slot%d holds a whole saved game (%d bytes)" % (SAVE_SLOT, SAVE_FILE_LENGTH))

    # The menu opened by Escape stays marked open after the save: the first Escape closes it.
    game.key("Escape")
    if not player.wait_for(on_pre_fight, "Escape returns to the screen the menu was opened from"):
        return
    game.key("Escape")
    shot = player.wait_for(on_load_save, "Escape opens the in-game menu again")
    if not shot:
        return
    check(not same_region(shot, chosen, slot_row(SAVE_SLOT)) and same_region(shot, chosen, slot_row(SAVE_SLOT - 1)),
          "the saved slot's row now sums up the career; the empty row beside it reads as before")
    player.click(454, 442)  # back to the main menu with a new world
    if not player.wait_for(lambda s: region_differences(s, 0, 0, main_menu, 0, 0, 735, 100) == 0,
                           "the in-game menu's last button shows the main menu"):
        return
    resume = button_records(folder)[2]
    player.click(resume[4] + resume[2] // 2, resume[5] + resume[3] // 2)
    if not player.wait_for(on_load_save, "the main menu's resume button shows the slots"):
        return

    # Before any career there is nothing to save: the saved career is not overwritten.
    with open(path, "rb") as f:
        saved_bytes = f.read()
    player.click(400, 149 + 20 * SAVE_SLOT + 10)
    player.click(454, 409)  # save game
    if not player.stays(on_load_save, "a save before any career is refused on the slots screen"):
        return
    with open(path, "rb") as f:
        check(f.read() == saved_bytes, "and the saved career in slot %d is untouched" % SAVE_SLOT)
    # An empty slot loads nothing: no career to go on with.
    player.click(400, 149 + 20 * EMPTY_SLOT + 10)
    player.click(454, 376)  # load game
    if not player.stays(on_load_save, "loading an empty slot stays on the slots screen"):
        return

    player.click(400, 149 + 20 * SAVE_SLOT + 10)
    player.click(454, 376)  # load game
    shot = player.wait_for(on_boxers, "loading goes on to the boxers screen")
    if shot:
        check(same_region(shot, saved, HEADER), "the loaded career has the saved manager, nation and month")
        check(same_region(shot, saved, STATUS_STRIP), "and the saved age, career statistics and bank")
    game.process.send_signal(signal.SIGTERM)
    check(game.wait() == 0, "SIGTERM ends the loaded career with status 0")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--picture-tool", required=True)
    game_e2e.ARGS = parser.parse_args()
    try:
        with Xvfb() as x:
            career_run(x.display)
    finally:
        for folder in game_e2e.TEMPORARY:
            shutil.rmtree(folder, ignore_errors=True)
    if game_e2e.FAILURES:
        print("%d check(s) failed" % len(game_e2e.FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

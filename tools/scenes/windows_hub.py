# The tournaments hub, its ladder and challenge rows, the reward windows, the starter
# window, the challenge result window and the reward wheel: scene data for the menu
# scene (windows(helpers) returns the window objects for its GUIWindowContainer) and the
# packaged templates of rows, prizes and lamps (written when this file runs:
# python3 tools/scenes/windows_hub.py [template folder]).
import json
import math
import os
import sys

UI, BD, MN, AV = "ui", "board", "menus", "avatars"
CX, CY = 640, -1136
BOLD = "DejaVuSans-Bold"
INK = "#1b4a7a"


# The menu scene's helpers (node, sprite, sliced, text, window); when this file runs on
# its own, minimal copies of them.
_helpers = {}


def node(name, pos=None, comps=None, children=None, **kw):
    return _helpers["node"](name, pos, comps, children, **kw)


def sprite(coll, name, **kw):
    return _helpers["sprite"](coll, name, **kw)


def sliced(coll, name, w, h, **kw):
    return _helpers["sliced"](coll, name, w, h, **kw)


def text(t, size, color="#ffffff", anchor="MiddleCenter", maxChars=64, **kw):
    return _helpers["text"](t, size, color, anchor, maxChars, **kw)


def on_click(target, method):
    return {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1], "onClick": {"target": target, "method": method}}


def btn(name, pos, spr, w, h, method, target, label="", size=44, coll=UI, extra=None, label_pos=(0, 4)):
    children = [node("Label", [label_pos[0], label_pos[1], -1], [text(label, size)])] if label is not None else []
    if extra:
        children += extra
    look = sliced(coll, spr, w, h) if spr.startswith("button_") else sprite(coll, spr)
    return node(name, pos, [look, {"type": "BoxCollider", "size": [w, h, 1]}, on_click(target, method)], children)


def connect_decoration(button, label="Label"):
    """A connect button's texts (and, where there are, its rays and gift) come from its decoration."""
    button["components"].append({"type": "ConnectFacebookButton", "connectText": label})
    return button


def icon_node(name, pos, scale=1.0):
    # A player's picture: a round back; the picture quad (the player's own, a fixed one or
    # a downloaded one); in front of it, for a generated avatar, its two-colour background
    # and its creature.
    quad = lambda material: [{"type": "GradientBuilder", "size": [68, 68]}, {"type": "MeshRenderer", "material": material}]
    return node(name, pos, [{"type": "PlayerIconScript", "iconSprite": "Creature", "iconRenderer": "Picture",
                             "iconBackground": "Background"}], [
        node("Back", [0, 0, 0.5], [sprite(UI, "place_badge", color=[0.62, 0.8, 0.97, 1])], scale=[1.05, 1.05, 1]),
        node("Picture", [0, 0, 0.4], quad("player_picture")),
        node("Background", [0, 0, 0.3], quad("avatar_background")),
        node("Creature", [0, 0, 0], [sprite(AV, "random_player0")], scale=[0.55, 0.55, 1]),
        # Two-digit levels (up to 99) keep inside the badge.
        node("Level", [34, -34, -1], [sprite(UI, "place_badge", color=[1, 0.78, 0.2, 1])], scale=[0.42, 0.42, 1],
             children=[node("Text", [0, 2, -1], [text("", 46, "#5a3300")])]),
    ], scale=[scale, scale, 1])


# --- the reward widget --------------------------------------------------------------------

def reward_widget(name, pos, scale=1.0):
    return node(name, pos, [{"type": "RewardContScript", "rewardCont": "Cont", "rewardParent": "Cont/Item",
                             "rewardAmountCont": "Cont/Amount", "rewardAmountText": "Cont/Amount/Text"}], [
        node("Cont", [0, 0, 0], children=[
            node("Glow", [0, 0, 1], [sprite(UI, "wheel_light_glow", color=[1, 0.95, 0.6, 0.8])], scale=[2.2, 2.2, 1]),
            node("Item", [0, 10, 0]),
            node("Amount", [0, -62, -2], children=[node("Text", [0, 0, 0], [text("", 46)])]),
        ], active=False)], scale=[scale, scale, 1])


# --- ladder rows ----------------------------------------------------------------------------

ROW_W, ROW_H = 1060, 140


def tournament_item():
    return node("TournamentItem", None, [
        {"type": "TournamentItem", "background": "Background", "bgHighlight": "Highlight", "placeSprite": "Place",
         "placeText": "Place/Text", "playerIcon": "Icon", "playerLevel": "Icon/Level/Text", "playerName": "Name",
         "playerScore": "Score", "rewardCont": "Reward", "rewardLabel": "Reward/Label", "rewardText": "Reward/Text",
         "arrowUpCont": "Arrow", "arrowUpText": "Arrow/Text", "challengeText": "Challenge/Label",
         "challengeButton": "Challenge", "effectParticleSystem": "Effect"}], [
        node("Background", [0, 0, 0], [sliced(UI, "item_odd", ROW_W, ROW_H)]),
        node("Highlight", [0, 0, -0.5], [sliced(UI, "item_player", ROW_W + 16, ROW_H + 12, color=[1, 1, 0.7, 0.7])]),
        node("Place", [-450, 0, -26], [sprite(UI, "place_badge"), {"type": "PlaceBadgeScript"}], scale=[0.9, 0.9, 1],
             children=[node("Text", [0, 2, -1], [text("1", 40, "#3a2400")])]),
        icon_node("Icon", [-330, 0, -26], 0.95),
        node("Name", [-250, 24, -26], [text("", 40, INK, anchor="MiddleLeft", maxChars=24)]),
        node("Score", [-250, -30, -26], [text("", 36, "#2a6ea8", anchor="MiddleLeft")]),
        node("Reward", [330, 0, -26], children=[
            node("Label", [-60, 26, 0], [text("Reward:", 30, INK)]),
            node("Icon", [-90, -22, 0], [sprite(UI, "currency_coins")], scale=[0.45, 0.45, 1]),
            node("Text", [-50, -22, 0], [text("", 36, "#a86a00", anchor="MiddleLeft")]),
        ]),
        node("Arrow", [455, 0, -27], children=[
            node("Icon", [0, 8, 0], [sprite(MN, "arrow_up")]),
            node("Text", [0, -46, -1], [text("", 32, "#1e8c1e")]),
        ]),
        btn("Challenge", [360, 0, -27], "button_blue", 250, 96, "Challenge", "..", label="Challenge", size=32),
        node("Effect", [0, 0, -28], [{"type": "ParticleSystem", "emissionRate": 0, "burst": 24, "startLifetime": 0.8,
                                     "startSpeed": 420, "startSize": 26, "startColor": [1, 0.9, 0.4, 1],
                                     "radius": 200, "looping": False, "playOnAwake": False, "material": "particle_star"}]),
    ])


def tournament_item_more():
    return node("TournamentItemMore", None, [{"type": "TournamentItemMore", "amountText": "Text"}], [
        node("Text", [0, 0, -1], [text("", 40, "#e8f6ff")])])


# --- challenge rows ---------------------------------------------------------------------------

# Four rows fit the list at once: a new player's four challenges are all in sight.
CH_W, CH_H = 1060, 176


def challenge_item(name="ChallengeItem", pos=None):
    return node(name, pos, [
        {"type": "ChallengeItem", "background": "Background", "playerIcon": "Icon", "playerLevel": "Icon/Level/Text",
         "mainText": "Main", "textNoButtons": "NoButtons", "timeLeft": "TimeLeft", "rewardCont": "Reward",
         "rematchText": "Rematch/Button/Label", "buttonsAcceptReject": "AcceptReject", "buttonsReward": "Collect",
         "buttonsAccept": "Ok", "buttonsRematch": "Rematch",
         "wrap": {"mainText": 30, "textNoButtons": 44}}], [
        node("Background", [0, 0, 0], [sliced(UI, "item_even", CH_W, CH_H)]),
        icon_node("Icon", [-420, 12, -1], 1.1),
        node("Main", [-290, 30, -1], [text("", 34, INK, anchor="MiddleLeft", maxChars=120, inlineColors=[[0.85, 0.3, 0.05, 1]])]),
        node("NoButtons", [-290, 0, -1], [text("", 34, INK, anchor="MiddleLeft", maxChars=120,
                                               inlineColors=[[0.85, 0.3, 0.05, 1]])]),
        node("TimeLeft", [-420, -70, -1], [text("", 28, "#2a6ea8")]),
        reward_widget("Reward", [220, 10, -2], 0.8),
        node("AcceptReject", [0, 0, -2], children=[
            btn("Accept", [400, 38, 0], "button_highlight", 220, 76, "OnButtonAccept", "../..", label="Play", size=34),
            btn("Reject", [400, -44, 0], "button_disabled", 220, 66, "OnButtonReject", "../..", label="Reject", size=28),
        ]),
        node("Collect", [0, 0, -2], children=[
            btn("Button", [400, 0, 0], "button_highlight", 220, 96, "OnButtonAccept", "../..", label="Collect", size=34)]),
        node("Ok", [0, 0, -2], children=[
            btn("Button", [400, 0, 0], "button_blue", 220, 96, "OnButtonAccept", "../..", label="OK", size=36)]),
        node("Rematch", [0, 0, -2], children=[
            btn("Button", [400, 0, 0], "button_orange", 220, 96, "OnButtonRematch", "../..", label="Rematch", size=32)]),
    ])


def friend_item():
    # The whole row is its button: a challenge greys its back and hides the picture.
    return node("FacebookFriendItem", None, [{"type": "FacebookFriendItem", "icon": "Icon", "nameText": "Name",
                                              "levelText": "Icon/Level/Text", "uiItem": "Back",
                                              "bgSprite": "Back"}], [
        node("Back", [0, -10, 1], [sliced(UI, "button_blue", 190, 230, color=[1, 1, 1, 0.35]),
                                   {"type": "BoxCollider", "size": [190, 230, 1]}, on_click("..", "Challenge")]),
        icon_node("Icon", [0, 20, 0], 1.1),
        node("Name", [0, -70, -1], [text("", 28, INK, maxChars=20)]),
    ])


def friend_invite():
    return node("FacebookFriendItemInvite", None, [{"type": "FacebookFriendItemInviteScript"}], children=[
        node("Plus", [0, 20, 0], [sprite(UI, "button_plus"), {"type": "BoxCollider", "size": [120, 120, 1]},
                                  on_click("..", "InviteFacebook")], scale=[1.2, 1.2, 1]),
        node("Name", [0, -70, -1], [text("Invite", 28, INK)]),
    ])


# --- prizes ------------------------------------------------------------------------------------

def reward_items():
    return [
        node("RewardItemCoins", None, [sprite(UI, "currency_coins")], scale=[1.2, 1.2, 1]),
        node("RewardItemGems", None, [sprite(UI, "currency_gems")], scale=[1.2, 1.2, 1]),
        node("RewardItemLives", None, [sprite(UI, "top_bar_life")], scale=[1.2, 1.2, 1]),
        node("RewardItemTime", None, [sprite(MN, "icon_time")], scale=[1.1, 1.1, 1]),
        node("RewardItemPowerup", None, children=[node("Icon", [0, 0, 0], [sprite(BD, "powerup1")], scale=[1.1, 1.1, 1])]),
    ]


def wheel_items():
    items = [
        node("WheelItemCoins", None, [sprite(UI, "currency_coins")], scale=[0.9, 0.9, 1]),
        node("WheelItemGems", None, [sprite(UI, "currency_gems")], scale=[0.9, 0.9, 1]),
        node("WheelItemTime", None, [sprite(MN, "icon_time")], scale=[0.85, 0.85, 1]),
        node("WheelItemPowerupBomb", None, [sprite(BD, "powerup1")], scale=[0.8, 0.8, 1]),
        node("WheelItemPowerupHourglass", None, [sprite(BD, "powerup2")], scale=[0.8, 0.8, 1]),
        node("WheelItemPowerupPotion", None, [sprite(BD, "powerup3")], scale=[0.8, 0.8, 1]),
        node("WheelItemText", None, [{"type": "WheelItemScript", "paramText": "Text"}], [
            node("Text", [0, -64, -1], [text("", 40)])]),
    ]
    for n in range(1, 6):
        hearts = [node("Heart%d" % i, [(i - (n - 1) / 2) * 34, 0, -0.1 * i], [sprite(UI, "top_bar_life")],
                       scale=[0.6, 0.6, 1]) for i in range(n)]
        items.append(node("WheelItemLives%d" % n, None, children=hearts))
    return items


def wheel_lights():
    return [node("WheelLight%d" % i, None, [{"type": "WheelLight", "lightId": i, "lightSprite": "Bulb",
                                             "highlight": "Glow"}], [
        node("Glow", [0, 0, 0.5], [sprite(UI, "wheel_light_glow")]),
        node("Bulb", [0, 0, 0], [sprite(UI, "wheel_light%doff" % i)])]) for i in range(1, 5)]


def templates():
    return [tournament_item(), tournament_item_more(), challenge_item(), friend_item(), friend_invite()] + \
        reward_items() + wheel_items() + wheel_lights()


# --- the hub ------------------------------------------------------------------------------

HUB_Y = 21                       # above the canvas centre: between the bars
# From the top (canvas y, down from the top bar's edge at 276): the play bar with the
# wheel and the settings (300-450), the tabs (465-585) on the panel's top edge, then the
# selected tab: the daily tab's grand prize (615-855, where the tournaments tutorial
# frames it) over the ladder. Six rows in sight (880-1768); a new player's own row is the
# last of six (1626-1766), where the tutorial frames the row and its reward while its
# bubble stands over the prize, clear of the play bar. The panel ends at 1820, clear of
# the bottom bar (its top at canvas y 1947).
PANEL_W, PANEL_H, PANEL_Y = 1180, 1273, -68.5
TAB_Y = 590
BAR_Y = 740
LADDER_TOP, LADDER_LEN = 235, 6 * (ROW_H + 8)


def tab(i, x, label, method):
    return node("Tab%d" % i, [x, TAB_Y, -1], children=[
        node("Button", [0, 8, 0], [sliced(UI, "tab", 370, 120), {"type": "BoxCollider", "size": [370, 120, 1]},
                                   on_click("../../../..", method)], [
            # A tournament's name takes two lines ("Early Morning" over "Tournament") to keep
            # a margin inside the tab; the hub's script breaks it (its "wrap" of "topTabText0").
            node("Label", [0, -4, -1], [text(label, 28, INK, maxChars=32)])]),
    ])


def scroll_area(name, top, length, content):
    return node(name, [0, top, -1], [
        {"type": "BoxCollider", "size": [1100, length, 1], "center": [0, -length / 2, 0]},
        {"type": "UIScrollableArea", "content": "Content", "visibleAreaLength": length, "contentLength": length}],
        [node("Content", [0, 0, 0])] + content)


def daily_tab():
    prize = node("Prize", [0, 380, -1], children=[
        node("Back", [0, 0, 0], [sliced(UI, "panel_inner", 1080, 240, color=[1, 1, 1, 0.6])]),
        node("Title", [-500, 76, -1], [text("Grand prize", 34, INK, anchor="MiddleLeft")]),
        node("CoinsIcon", [-440, -22, -1], [sprite(UI, "currency_coins")], scale=[0.8, 0.8, 1]),
        node("Coins", [-380, -22, -1], [text("", 44, "#a86a00", anchor="MiddleLeft")]),
        node("GemsIcon", [-170, -22, -1], [sprite(UI, "currency_gems")], scale=[0.8, 0.8, 1]),
        node("Gems", [-110, -22, -1], [text("", 44, "#1a7ab8", anchor="MiddleLeft")]),
        node("PowerupIcon", [90, -22, -1], [sprite(BD, "powerup1")], scale=[0.65, 0.65, 1]),
        node("PowerupAmount", [150, -22, -1], [text("", 44, "#6a2ab8", anchor="MiddleLeft")]),
        node("ClockIcon", [380, 50, -1], [sprite(MN, "icon_time")], scale=[0.5, 0.5, 1]),
        node("TimeLeft", [380, -22, -1], [text("", 40, INK)]),
    ])
    return node("Daily", [0, 0, 0], children=[
        node("Loading", [0, 0, 0], children=[node("Text", [0, 100, -1], [text("", 42, INK, maxChars=120)])]),
        node("Ready", [0, 0, 0], children=[
            prize,
            node("Starting", [0, 0, -2], [text("", 46, INK, maxChars=120, inlineColors=[[0.85, 0.3, 0.05, 1]])]),
            scroll_area("Ladder", LADDER_TOP, LADDER_LEN, []),
            # Frames over the ladder's ends: rows scroll out underneath.
        ]),
    ])


def challenges_tab():
    samples = [challenge_item("Sample%d" % i, [0, 235 - i * 230, -1]) for i in range(3)]
    return node("Challenges", [0, 0, 0], children=[
        node("Locked", [0, 0, 0], children=[
            node("Lock", [0, 465, -1], [sprite(UI, "lock")]),
            node("Text", [0, 370, -1], [text("", 50, "#d04010")]),
            node("Details", [0, -445, -1], [text("", 38, INK, maxChars=160, inlineColors=[[0.85, 0.3, 0.05, 1]])]),
        ] + samples),
        node("Unlocked", [0, 0, 0], children=[
            btn("Find", [-260, 463, -1], "button_highlight", 460, 110, "RandomChallenge", "../../../..",
                label="Find Challenge", size=38),
            node("Count", [260, 463, -1], [text("", 32, INK)]),
            node("NoChallenges", [0, 100, -2], [text("", 42, INK, maxChars=160)]),
            # The first row sits where the challenges tutorial points at the character's
            # challenge (canvas y 835).
            scroll_area("List", 375, 4 * (CH_H + 10), []),
            node("Friends", [0, -476, -1], children=[
                node("Back", [0, 0, 0.5], [sliced(UI, "panel_inner", 1080, 200, color=[1, 1, 1, 0.6])]),
                node("NoSocial", [0, 0, 0], children=[
                    node("Text", [-120, 0, -1], [text("", 36, INK, maxChars=80)]),
                    connect_decoration(btn("Connect", [360, 0, -1], "button_blue", 300, 110, "ConnectFacebook",
                                           "../../../../../..", label="Connect", size=34))]),
                node("NoFriends", [0, 0, 0], children=[
                    node("Text", [0, 0, -1], [text("", 36, INK, maxChars=80)])]),
                node("List", [-525, 0, -1]),
            ]),
        ]),
    ])


def team_tab():
    bar_w = 868
    return node("Team", [0, 0, 0], children=[
        # Locked: the two teams over a locked battle bar, the unlock's details in a box
        # below, filling the panel down to its lower edge.
        node("Locked", [0, 0, 0], children=[
            node("Red", [-260, 190, -1], [sprite(MN, "mascot_red")], scale=[1.3, 1.3, 1]),
            node("Blue", [260, 190, -1], [sprite(MN, "mascot_blue")], scale=[1.3, 1.3, 1]),
            node("Text", [0, 460, -1], [text("", 50, "#d04010")]),
            node("SampleBar", [0, -110, -1], children=[
                node("Track", [0, 0, 0.5], [sliced(MN, "team_bar_bg", bar_w + 30, 80)]),
                node("Red", [-bar_w / 4, 0, 0], [sliced(MN, "team_bar_red", bar_w / 2, 60)]),
                node("Blue", [bar_w / 4, 0, 0], [sliced(MN, "team_bar_blue", bar_w / 2, 60)]),
                node("Lock", [0, 0, -1], [sprite(UI, "lock")]),
            ]),
            node("DetailsBack", [0, -420, -0.5], [sliced(UI, "panel_inner", 1080, 300, color=[1, 1, 1, 0.6])]),
            node("Details", [0, -420, -1], [text("", 40, INK, maxChars=160, inlineColors=[[0.85, 0.3, 0.05, 1]])]),
        ]),
        node("Unlocked", [0, 0, 0], children=[
            node("BossRed", [-300, 300, -1], children=[node("Sprite", [0, 0, 0], [sprite(MN, "mascot_red")])]),
            node("BossBlue", [300, 300, -1], children=[node("Sprite", [0, 0, 0], [sprite(MN, "mascot_blue")])]),
            node("TitleRed", [-300, 475, -2], [text("", 44, "#d02020")]),
            node("TitleBlue", [300, 475, -2], [text("", 44, "#2060d0")]),
            node("Bars", [-bar_w / 2, 50, -1], children=[
                node("Track", [bar_w / 2, 0, 0.5], [sliced(MN, "team_bar_bg", bar_w + 30, 80)]),
                node("Red", [0, 0, 0], [{"type": "UIProgressBar", "bar": "Fill", "value": 0.5}], children=[
                    node("Fill", [0, 0, 0], [sliced(MN, "team_bar_red", bar_w, 60, anchor="MiddleLeft")])]),
                node("Blue", [bar_w, 0, 0], [{"type": "UIProgressBar", "bar": "Fill", "value": 0.5}], children=[
                    node("Fill", [0, 0, 0], [sliced(MN, "team_bar_blue", bar_w, 60, anchor="MiddleRight")])]),
                node("Highlight", [bar_w / 2, 0, -1], [sprite(MN, "team_bar_marker")]),
            ]),
            node("RedScore", [-300, -30, -1], [text("0", 44, "#d02020")]),
            node("BlueScore", [300, -30, -1], [text("0", 44, "#2060d0")]),
            node("Goal", [0, -200, -1], children=[
                node("Back", [0, 0, 0.5], [sliced(UI, "panel_inner", 1080, 190, color=[1, 1, 1, 0.6])]),
                node("Label", [-500, 52, -1], [text("", 34, INK, anchor="MiddleLeft")]),
                node("Sprite", [-420, -20, -1], [sprite(BD, "powerup1")], scale=[0.6, 0.6, 1]),
                node("Text", [-340, -20, -1], [text("", 38, INK, anchor="MiddleLeft", maxChars=60)]),
                node("TimeLeft", [420, 52, -1], [text("", 36, INK)]),
            ]),
            node("Reward", [0, -430, -1], children=[
                node("Back", [0, 0, 0.5], [sliced(UI, "panel_inner", 1080, 190, color=[1, 1, 1, 0.6])]),
                node("Duration", [420, 52, -1], [text("", 34, INK)]),
                node("CoinsIcon", [-440, -10, -1], [sprite(UI, "currency_coins")], scale=[0.7, 0.7, 1]),
                node("Coins", [-380, -10, -1], [text("", 44, "#a86a00", anchor="MiddleLeft")]),
                node("Sprite", [-60, -10, -1], [sprite(BD, "powerup1")], scale=[0.6, 0.6, 1]),
                node("Text", [10, -10, -1], [text("", 36, INK, anchor="MiddleLeft", maxChars=60)]),
            ]),
        ]),
    ])


def wheel_button(name, pos, target_method, is_game_end=False, extra_comps=()):
    return node(name, pos, [{"type": "WheelButton", "mainCont": "Main", "wheelSprite": "Main/Wheel",
                             "exclamationMark": "Main/Mark", "isGameEnd": is_game_end}] + list(extra_comps), [
        node("Main", [0, 0, 0], children=[
            node("Wheel", [0, 0, -1], [sprite(UI, "wheel_disc")], scale=[0.2, 0.2, 1]),
            node("Mark", [44, 44, -2], [sprite(UI, "exclamation_mark")], scale=[0.7, 0.7, 1]),
        ])])


def hub():
    c = "Cont/"
    script = {"type": "TournamentsWindow",
              "shakeCont": "Cont", "wheelButtonItem": "Cont/WheelButton", "wheelButtonSprite": "Cont/WheelButton",
              "wheelButton": "Cont/WheelButton/Wheel", "timeLeftDaily": c + "Daily/Ready/Prize/TimeLeft",
              "startGameHighlight": c + "PlayHighlight", "playButton": c + "Play/Label",
              "coinsText": c + "Daily/Ready/Prize/Coins", "gemsText": c + "Daily/Ready/Prize/Gems",
              "powerupIcon": c + "Daily/Ready/Prize/PowerupIcon", "powerupAmount": c + "Daily/Ready/Prize/PowerupAmount",
              "dailyCont": c + "Daily", "challengesCont": c + "Challenges", "onlineBattleCont": c + "Team",
              "tabCont0": c + "Daily", "tabCont1": c + "Challenges", "tabCont2": c + "Team",
              "loadingCont": c + "Loading", "loadingText": c + "Loading/Text",
              "tournamentStarting": c + "Daily/Ready/Starting", "noChallenges": c + "Challenges/Unlocked/NoChallenges",
              "randomChallengeButton": c + "Challenges/Unlocked/Find",
              "randomChallengeButtonSprite": c + "Challenges/Unlocked/Find",
              "randomChallengeButtonText": c + "Challenges/Unlocked/Find/Label",
              "challengesNumberCont": c + "Tabs/Tab1/Badge", "challengesNumberText": c + "Tabs/Tab1/Badge/Text",
              "teamBattleTabIcon": c + "Tabs/Tab2/Icon",
              "scrollableAreaDaily": c + "Daily/Ready/Ladder",
              "scrollableAreaChallenges": c + "Challenges/Unlocked/List",
              "itemsOffset": -ROW_H / 2 - 6, "itemsHeight": ROW_H + 8,
              "challengeItemsOffset": -CH_H / 2 - 6, "challengeItemsHeight": CH_H + 10,
              "dailyLoadingText": c + "Daily/Loading/Text",
              "teamBattleRewardDuration": c + "Team/Unlocked/Reward/Duration",
              "teamBattleGoalLabel": c + "Team/Unlocked/Goal/Label", "teamBattleGoalText": c + "Team/Unlocked/Goal/Text",
              "teamBattleGoalSprite": c + "Team/Unlocked/Goal/Sprite",
              "team1Score": c + "Team/Unlocked/RedScore", "team2Score": c + "Team/Unlocked/BlueScore",
              "teamProgressHighlight": c + "Team/Unlocked/Bars/Highlight",
              "team1Progress": c + "Team/Unlocked/Bars/Red", "team2Progress": c + "Team/Unlocked/Bars/Blue",
              "teamBattleTimeLeft": c + "Team/Unlocked/Goal/TimeLeft",
              "teamBattleRewardCoins": c + "Team/Unlocked/Reward/Coins",
              "teamBattleRewardSprite": c + "Team/Unlocked/Reward/Sprite",
              "teamBattleRewardText": c + "Team/Unlocked/Reward/Text",
              "dailyLoading": c + "Daily/Loading", "dailyReady": c + "Daily/Ready",
              "challengesLocked": c + "Challenges/Locked", "challengesUnlocked": c + "Challenges/Unlocked",
              "chellengesUnlockText": c + "Challenges/Locked/Text",
              "chellengesUnlockTextDetails": c + "Challenges/Locked/Details",
              "chellengesUnlockItem0": c + "Challenges/Locked/Sample0",
              "chellengesUnlockItem1": c + "Challenges/Locked/Sample1",
              "chellengesUnlockItem2": c + "Challenges/Locked/Sample2",
              "teamBattleLocked": c + "Team/Locked", "teamBattleUnlocked": c + "Team/Unlocked",
              "teamBattleUnlockText": c + "Team/Locked/Text", "teamBattleUnlockTextDetails": c + "Team/Locked/Details",
              "bossRed": c + "Team/Unlocked/BossRed/Sprite", "bossBlue": c + "Team/Unlocked/BossBlue/Sprite",
              "chellengeConnectFacebookText": c + "Challenges/Unlocked/Friends/NoSocial/Text",
              "chellengeInviteFriendsText": c + "Challenges/Unlocked/Friends/NoFriends/Text",
              "challengeNoFacebookCont": c + "Challenges/Unlocked/Friends/NoSocial",
              "challengeConnectFacebookButton": c + "Challenges/Unlocked/Friends/NoSocial/Connect",
              "challengeFacebookNoFriends": c + "Challenges/Unlocked/Friends/NoFriends",
              "challengeFacebookFriends": c + "Challenges/Unlocked/Friends/List",
              "teamTitle0": c + "Team/Unlocked/TitleRed", "teamTitle1": c + "Team/Unlocked/TitleBlue",
              "wrap": {"tournamentStarting": 40, "noChallenges": 40, "dailyLoadingText": 40, "loadingText": 40,
                       "chellengesUnlockTextDetails": 48, "teamBattleUnlockTextDetails": 48,
                       "chellengeConnectFacebookText": 30, "teamBattleGoalText": 36, "topTabText0": 14}}
    for i in range(3):
        script["topTab%d" % i] = c + "Tabs/Tab%d/Button" % i
        script["topTabText%d" % i] = c + "Tabs/Tab%d/Button/Label" % i
        script["topTabCont%d" % i] = c + "Tabs/Tab%d/Button" % i
    tabs = node("Tabs", [0, 0, -1], children=[
        tab(0, -385, "Daily Tournament", "SwitchDaily"),
        tab(1, 0, "Challenges", "SwitchChallenges"),
        tab(2, 385, "Team Battle", "SwitchTeamBattle"),
    ])
    tabs["children"][1]["children"].append(node("Badge", [150, 50, -3], [sprite(UI, "place_badge", color=[0.95, 0.2, 0.2, 1])],
                                                [node("Text", [0, 2, -1], [text("", 40)])], scale=[0.6, 0.6, 1]))
    tabs["children"][2]["children"].append(node("Icon", [-128, 6, -3], [sprite(UI, "bottom_team_battle_red")],
                                                scale=[0.45, 0.45, 1]))
    cont = node("Cont", [CX, CY + HUB_Y, 0], children=[
        node("Panel", [0, PANEL_Y, 1], [sliced(UI, "panel", PANEL_W, PANEL_H)]),
        node("Inner", [0, PANEL_Y, 0.5], [sliced(UI, "panel_inner", PANEL_W - 60, PANEL_H - 60, color=[1, 1, 1, 0.45])]),
        tabs,
        daily_tab(), challenges_tab(), team_tab(),
        node("Loading", [0, 0, -1], children=[node("Text", [0, 100, -1], [text("", 42, INK, maxChars=120)])],
             active=False),
        # The light round the play button glitters behind the hub and the menu's top bar
        # (world z -20, between the bar at -50 and the scenery), so none of it covers them.
        node("PlayHighlight", [0, BAR_Y, 980], [{"type": "ParticleSystem", "emissionRate": 30, "startLifetime": 1,
                                               "startSpeed": 60, "startSize": 36, "startColor": [1, 0.85, 0.3, 1],
                                               "radius": 200, "playOnAwake": False,
                                               "material": "particle_star"}], active=False),
        btn("Play", [0, BAR_Y, -3], "button_highlight", 460, 150, "PlayTournament", "../..", label="Play", size=60),
        node("WheelButton", [-440, BAR_Y, -3], [sprite(UI, "tournament_bot_button"), {"type": "BoxCollider", "size": [144, 148, 1]},
                                               on_click("Wheel", "OpenWheel")],
             [wheel_button("Wheel", [0, 0, -1], "OpenWheel")]),
        btn("Settings", [440, BAR_Y, -3], "tournament_bot_button", 144, 148, "ShowSettings", "../..", label=None,
            extra=[node("Icon", [0, 0, -1], [sprite(MN, "icon_settings")], scale=[0.8, 0.8, 1])]),
    ])
    return node("Tournaments", [0, 0, -100], [
        {"type": "GUIWindowHorizontal", "windowCont": "Cont", "windowBg": "/GUIContainer/WindowBg", "showShadow": False},
        script], [cont])


# --- reward windows ---------------------------------------------------------------------

def reward_windows(window):
    daily = window("TournamentRewards", -320, 1000, 1200, "Tournament Results", [
        # The medal of the final place: its metal takes the place's colour (gold, silver,
        # bronze, then a colour by place); ribbon and shine keep their own.
        node("Badge", [0, 290, -2], [sprite(MN, "medal"), {"type": "PlaceBadgeScript"}], scale=[1.1, 1.1, 1],
             children=[node("Ribbon", [0, 0, 0.5], [sprite(MN, "medal_ribbon")]),
                       node("Shine", [0, 0, -0.5], [sprite(MN, "medal_shine")])]),
        node("First", [0, 0, -2], children=[
            node("Text", [0, 70, 0], [text("", 40, INK, maxChars=160, inlineColors=[[0.85, 0.3, 0.05, 1]])]),
            node("CoinsIcon", [-300, -90, 0], [sprite(UI, "currency_coins")], scale=[0.8, 0.8, 1]),
            node("Coins", [-300, -170, 0], [text("", 44, "#a86a00")]),
            node("GemsIcon", [0, -90, 0], [sprite(UI, "currency_gems")], scale=[0.8, 0.8, 1]),
            node("Gems", [0, -170, 0], [text("", 44, "#1a7ab8")]),
            node("PowerupIcon", [300, -90, 0], [sprite(BD, "powerup1")], scale=[0.7, 0.7, 1]),
            node("Powerup", [300, -170, 0], [text("", 44, "#6a2ab8")]),
        ]),
        node("Rest", [0, 0, -2], children=[
            node("Text", [0, -40, 0], [text("", 42, INK, maxChars=200, inlineColors=[[0.85, 0.3, 0.05, 1]])])]),
        btn("Ok", [0, -420, -2], "button_highlight", 420, 140, "Close", "../..", label="Yay!", size=54),
    ], close=False, scripts=[{"type": "TournamentRewardsWindow", "placeBadge": "Cont/Badge",
                               "firstPlaceCont": "Cont/First", "restCont": "Cont/Rest", "buttonText": "Cont/Ok/Label",
                               "restText": "Cont/Rest/Text", "firstPlaceText": "Cont/First/Text",
                               "firstPlacePowerupSprite": "Cont/First/PowerupIcon",
                               "firstPlacePowerupText": "Cont/First/Powerup",
                               "firstPlaceCoinsText": "Cont/First/Coins", "firstPlaceGemsText": "Cont/First/Gems",
                               "wrap": {"firstPlaceText": 36, "restText": 36}}])
    team = window("TeamBattleRewards", -325, 1000, 1200, "Team Battle", [
        node("Red", [0, 250, -2], [sprite(MN, "mascot_red")], scale=[1.1, 1.1, 1]),
        node("Blue", [0, 250, -2], [sprite(MN, "mascot_blue")], scale=[1.1, 1.1, 1]),
        node("Main", [0, -90, -2], [text("", 40, INK, maxChars=220, inlineColors=[[0.85, 0.3, 0.05, 1]])]),
        node("TimeLeft", [0, -270, -2], [text("", 36, "#2a6ea8")]),
        btn("Ok", [0, -420, -2], "button_highlight", 420, 140, "Close", "../..", label="Yay!", size=54),
    ], close=False, scripts=[{"type": "TeamBattleRewardsWindow", "mainText": "Cont/Main", "buttonText": "Cont/Ok/Label",
                               "timeLeftText": "Cont/TimeLeft", "redSprite": "Cont/Red", "blueSprite": "Cont/Blue",
                               "wrap": {"mainText": 36}}])
    return [daily, team]


def starter(window):
    return window("TournamentsStarter", -110, 1100, 1300, "Tournaments", [
        node("Mascots", [0, 260, -2], children=[
            node("Red", [-200, 0, 0], [sprite(MN, "mascot_red")]),
            node("Blue", [200, 0, 0], [sprite(MN, "mascot_blue")])]),
        node("Text", [0, -60, -2], [text("Play games to climb the ladder\nand win prizes!", 40, INK, maxChars=120)]),
        btn("Play", [0, -280, -2], "button_highlight", 460, 150, "Play", "../..", label="Play", size=60),
        connect_decoration(btn("Connect", [0, -460, -2], "button_social", 520, 120, "ConnectFacebook", "../..",
                               label="Connect", size=40, coll=MN)),
    ], close=False, scripts=[{"type": "TournamentsStarterWindow", "connectFacebookButton": "Cont/Connect"}])


def player_panel(name, x):
    return node(name, [x, 0, -5], [{"type": "ChallengeFinishedPlayerScript", "icon": "Icon", "levelText": "Level",
                                   "nameText": "Name", "scoreText": "Score", "winSprite": "Win"}], [
        node("Win", [0, 20, 0.5], [sprite(MN, "badge_winner")], scale=[1.6, 1.6, 1]),
        icon_node("Icon", [0, 20, 0], 1.6),
        node("Level", [70, -40, -2], [text("", 34, "#3a2400")]),
        node("Name", [0, -130, -1], [text("", 38, INK, maxChars=24)]),
        node("Score", [0, -190, -1], [text("", 44, "#2a6ea8")]),
    ])


def challenge_finished(window):
    return window("ChallengeFinished", -330, 1100, 1400, "Challenge", [
        node("TitleCont", [0, 0, -2], children=[node("Title", [0, 450, 0], [text("", 58, "#d04010")])]),
        node("TopCont", [0, 0, -2], children=[
            node("Won", [0, 330, 0], children=[node("Text", [0, 0, 0], [text("You beat them!", 40, INK)])]),
            node("Lost", [0, 330, 0], children=[node("Text", [0, 0, 0], [text("Better luck next time!", 40, INK)])]),
            player_panel("Left", -250), player_panel("Right", 250),
            node("Vs", [0, 20, 0], [text("VS", 60, "#d04010")]),
        ]),
        node("BotCont", [0, 0, -2], children=[reward_widget("Reward", [0, -340, 0], 1.0)]),
        btn("Rematch", [-275, -545, -250], "button_orange", 420, 140, "Rematch", "../..", label="Rematch", size=48),
        btn("CloseButton", [275, -545, -250], "button_blue", 420, 140, "Close", "../..", label="Close", size=48),
    ], close=False, scripts=[{"type": "ChallengeFinishedWindow", "rematchButton": "Cont/Rematch",
                               "closeButton": "Cont/CloseButton", "titleText": "Cont/TitleCont/Title",
                               "titleCont": "Cont/TitleCont", "topCont": "Cont/TopCont", "botCont": "Cont/BotCont",
                               "wonCont": "Cont/TopCont/Won", "lostCont": "Cont/TopCont/Lost",
                               "leftPlayer": "Cont/TopCont/Left", "rightPlayer": "Cont/TopCont/Right",
                               "rewardCont": "Cont/BotCont/Reward", "rematchButtonText": "Cont/Rematch/Label",
                               "closeButtonText": "Cont/CloseButton/Label"}])


def wheel(window):
    return window("WheelWindow", -350, 1180, 1900, "Lucky Wheel", [
        node("Mascot", [-360, 620, -2], [sprite(MN, "wheel_mascot")], scale=[0.8, 0.8, 1]),
        # The creature's lines keep clear of the bubble's rim (its "wrap" below).
        node("Bubble", [165, 640, -2], [sliced(MN, "speech_bubble", 720, 230)], [
            node("Text", [10, 10, -1], [text("", 32, INK, maxChars=80)])]),
        node("WheelCont", [0, -20, -2], children=[
            node("Wheel", [0, 0, 0], children=[
                node("Disc", [0, 0, 0], [sprite(UI, "wheel_disc")], scale=[1.6, 1.6, 1], rotation=[0, 0, -22.5]),
                node("Items", [0, 0, -1]),
            ]),
            node("Inner", [0, 0, -2], [sprite(UI, "wheel_inner")], scale=[1.4, 1.4, 1]),
            node("Lights", [0, 0, -3]),
            node("Hand", [0, 430, -4], children=[node("Sprite", [0, -30, 0], [sprite(UI, "wheel_pointer")])]),
            node("TimeLeft", [0, 0, -5], [text("", 56, "#ffffff")]),
        ]),
        node("Spin", [0, -700, -3], children=[
            btn("Scale", [0, 0, 0], "button_highlight", 460, 150, "Spin", "../../..", label="Spin!", size=60,
                extra=[node("Free", [190, 60, -2], [sprite(MN, "badge_free")], scale=[0.8, 0.8, 1])])]),
        reward_widget("Reward", [0, -20, -8], 1.6),
    ], close=True, scripts=[{"type": "WheelWindow", "titleText": "Cont/Ribbon/Title",
                              "wheelSprite": "Cont/WheelCont/Wheel", "wheelSpriteInner": "Cont/WheelCont/Inner",
                              "handSprite": "Cont/WheelCont/Hand", "wheelItemsCont": "Cont/WheelCont/Wheel/Items",
                              "rewardCont": "Cont/Reward", "spinButton": "Cont/Spin", "spinButtonScale": "Cont/Spin/Scale",
                              "creatureText": "Cont/Bubble/Text", "timeLeftText": "Cont/WheelCont/TimeLeft",
                              "lightsCont": "Cont/WheelCont/Lights", "wrap": {"creatureText": 28}}])


def fix_close(w, method, target=".."):
    # The window helper's close button closes through the animator; the wheel refuses
    # while it spins, so its close goes through the script.
    for c in w["children"][0]["children"]:
        if c["name"] == "Close":
            c["components"][2]["onClick"] = {"target": "../..", "method": method}
    return w


def windows(helpers):
    """The hub's windows for the menu scene's GUIWindowContainer."""
    _helpers.update(helpers)
    window = helpers["window"]
    out = [hub(), starter(window), challenge_finished(window), fix_close(wheel(window), "TryToCloseWindow")]
    out += reward_windows(window)
    return out


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    helpers = {}

    def _node(name, pos=None, comps=None, children=None, **kw):
        n = {"name": name}
        if pos is not None:
            n["position"] = pos
        n.update(kw)
        if comps:
            n["components"] = comps
        if children:
            n["children"] = children
        return n

    def _sprite(coll, name, **kw):
        c = {"type": "Sprite", "collection": coll, "sprite": name}
        c.update(kw)
        return c

    def _sliced(coll, name, w, h, **kw):
        c = {"type": "SlicedSprite", "collection": coll, "sprite": name, "dimensions": [w, h], "anchor": "MiddleCenter"}
        c.update(kw)
        return c

    def _text(t, size, color="#ffffff", anchor="MiddleCenter", maxChars=64, **kw):
        c = {"type": "SpriteText", "text": t, "font": BOLD, "fontSize": size, "color": color, "anchor": anchor,
             "maxChars": maxChars}
        c.update(kw)
        return c

    _helpers.update({"node": _node, "sprite": _sprite, "sliced": _sliced, "text": _text})
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../assets/templates")
    for t in templates():
        t.pop("position", None)
        with open(os.path.join(out_dir, t["name"] + ".json"), "w") as f:
            json.dump(t, f, indent=1)

import json
import windows_hub  # the tournaments hub, challenges and the reward wheel
import windows_game  # the game windows
import tutorials  # the tutorial overlay, its templates and the tutorial windows

W, H = 1280, 2272          # design canvas
CX, CY = 640, -1136        # its centre
UI, SC, BD, MN = "ui", "scenery", "board", "menus"
BOLD = "DejaVuSans-Bold"

# The order of layers, back to front, as world z (larger z is further back; the camera that
# draws last sorts everything it sees by z). While a game runs the board camera draws the
# whole picture:
#   the menu: scenery, the home windows ("Tournaments", "TournamentsStarter")   +900 .. -1200
#   the blurred backdrop, in front of what the menu left    Z_BACKDROP (the quad is 100 in front of its camera)
#   the game: board, effects, HUD, centre texts, frame      Z_GAME (normal scene's root) +40000 .. -20000
#   the menu's bars                                         Z_BARS (they slide out as a game starts; the
#                                                           windows over a game that bring them back,
#                                                           the out-of-time offer and the level-up, show
#                                                           them over the game's frame)
#   every other window and its shadow                       Z_WINDOWS + the window's place
#   the unclickable overlay                                 Z_OVERLAY
#   the tutorial overlay and its highlights                 Z_TUTORIAL (in front of every window
#                                                           but the pause window, whose buttons the
#                                                           character's tap catcher must not cover)
#   the connection badge and the message ticker             Z_CHROME
# Windows keep the order of their own z, WINDOW_SPACING apart: the shadow sits 90 behind the
# frontmost window, in front of the one under it.
WINDOW_SPACING = 10
HOME_WINDOWS = ("Tournaments", "TournamentsStarter")
Z_BACKDROP = -1940         # its camera: it sees the menu in front of it, not the windows over the game
Z_GAME = -100000           # keep in step with the root of assets/scenes/normal.json
Z_BARS = -150000
Z_WINDOWS = -200000
Z_OVERLAY = -290000
Z_CHROME = -300000
# Between the windows at place -290 and the pause window (-318): the character stands 100 in
# front of its layer and its bubble and button some 15 more, and the pause window's shadow
# (90 behind it) must still cover all of it.
Z_TUTORIAL = -202950
Z_GUI_CAMERA = -600000     # sees 10^6 in front of it: everything above
# Layers (each camera's "cullingMask"): the menu's bars draw on a layer of their own, which
# the GUI camera draws and the blur camera leaves out: the bars slide out as a game starts,
# and the game's top row stands over the blurred scenery alone.
LAYER_BARS = 8
LAYER_BACKDROP = 9         # the blurred backdrop's quad: its own camera never sees it


def on_layer(n, layer):
    """Puts a node and everything under it on a layer."""
    n["layer"] = layer
    for c in n.get("children", []):
        on_layer(c, layer)
    return n


def place_windows(windows):
    """Spreads the windows out in z and keeps the home windows in the menu's band."""
    for w in windows:
        z = w["position"][2] * WINDOW_SPACING
        w["position"][2] = z if w["name"] in HOME_WINDOWS else Z_WINDOWS + z
    return windows

def node(name, pos=None, comps=None, children=None, **kw):
    n = {"name": name}
    if pos is not None: n["position"] = pos
    for k, v in kw.items(): n[k] = v
    if comps: n["components"] = comps
    if children: n["children"] = children
    return n

def sprite(coll, name, **kw):
    c = {"type": "Sprite", "collection": coll, "sprite": name}; c.update(kw); return c

def sliced(coll, name, w, h, **kw):
    c = {"type": "SlicedSprite", "collection": coll, "sprite": name, "dimensions": [w, h], "anchor": "MiddleCenter"}
    c.update(kw); return c

def text(t, size, color="#ffffff", anchor="MiddleCenter", maxChars=64, font=BOLD, **kw):
    c = {"type": "SpriteText", "text": t, "font": font, "fontSize": size, "color": color, "anchor": anchor,
         "maxChars": maxChars}
    c.update(kw); return c

def button(name, pos, spr, w, h, method, target, label=None, labelName="Label", size=44, extra=None, labelColor="#ffffff"):
    children = []
    if label is not None:
        children.append(node(labelName, [0, 4, -1], [text(label, size, labelColor)]))
    if extra: children += extra
    return node(name, pos, [
        sliced(UI, spr, w, h) if spr.startswith("button_") and spr not in ("button_close", "button_plus", "button_ok", "button_cancel", "button_pause") else sprite(UI, spr),
        {"type": "BoxCollider", "size": [w, h, 1]},
        {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1], "onClick": {"target": target, "method": method}},
    ], children)

def close_button(pos):
    return node("Close", pos, [sprite(UI, "button_close"), {"type": "BoxCollider", "size": [96, 96, 1]},
                               {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1],
                                "onClick": {"target": "../..", "method": "WindowClose"}}])

def window(name, z, w, h, title, content, animator="GUIWindowHorizontal", scripts=(), close=True, extra=None, ribbonName="Title"):
    cont_children = [
        node("Panel", [0, 0, 0], [sliced(UI, "panel", w, h)]),
        node("Inner", [0, -40, -1], [sliced(UI, "panel_inner", w - 80, h - 200, color=[1, 1, 1, 0.55])]),
        node("Ribbon", [0, h / 2 - 10, -2], [sliced(UI, "ribbon", min(w - 60, 760), 130)], [
            node(ribbonName, [0, 8, -1], [text(title, 56, maxChars=40)])]),
    ]
    if close: cont_children.append(close_button([w / 2 - 40, h / 2 - 30, -3]))
    cont_children += content
    anim = {"type": animator, "windowCont": "Cont", "windowBg": "/GUIContainer/WindowBg"}
    if close: anim["closeButton"] = "Cont/Close"
    if extra: anim.update(extra)
    return node(name, [0, 0, z], [anim] + list(scripts), [node("Cont", [CX, CY, 0], children=cont_children)])

# --- background: gradient, surface, rays, fish, sea floor ------------------------------
ray = lambda i, x, rot, a, s: node("Ray%d" % i, [x, 900, -2], [sprite(SC, "light_ray", color=[1, 1, 0.9, a]),
                                 {"type": "TopRayScript", "delay": 1.3 * i, "period": 7}],
                                 rotation=[0, 0, rot], scale=[s, 2.2, 1])
def fish(n, x, y, body, tail, flip=1, s=1.0):
    return node("Fish%d" % n, [x, y, -4], children=[
        node("Tail", [-50 * flip, 0, 0.5], [sprite(SC, tail)], scale=[flip, 1, 1]),
        node("Body", [0, 0, 0], [sprite(SC, body)], scale=[flip, 1, 1])], scale=[s, s, 1])

background = node("Background", [CX, CY, 900], children=[
    node("Gradient", [0, 0, 0], [
        {"type": "GradientBuilder", "anchor": "MiddleCenter", "size": [W, H], "segmentHeight": 64},
        {"type": "MeshRenderer", "material": "menu_background"},
        {"type": "GradientFullscreen"},
        {"type": "Gradient6Animate", "interval": 6,
         "colorFrom1": "#3fc6ea", "colorTo1": "#52d4f0",
         "colorFrom2": "#1583c4", "colorTo2": "#1b8fd0",
         "colorFrom3": "#0b3f7c", "colorTo3": "#0d4a8c",
         "colorFrom4": "#48cdeb", "colorTo4": "#3abde3",
         "colorFrom5": "#1a8bcb", "colorTo5": "#137dbd",
         "colorFrom6": "#0a3a74", "colorTo6": "#0c4482"},
    ]),
    node("Rays", [0, 0, -2], children=[
        ray(0, -420, -14, 0.30, 1.4), ray(1, -150, -6, 0.22, 1.0), ray(2, 120, 5, 0.28, 1.3), ray(3, 380, 12, 0.20, 1.0)]),
    node("Surface", [0, 850, -3], [sprite(SC, "water_surface", color=[1, 1, 1, 0.55]),
                                   {"type": "TopSurfaceScript", "period": 5, "from": 0.45, "to": 0.8}], scale=[2.6, 1.0, 1]),
    node("Fish", [-790, 0, -520], [{"type": "FishGenerator", "laneHeight": 260, "fishHeight": 130, "timeFrom": 0.6,
                                  "timeTo": 1.4, "speedFrom": 70, "speedTo": 160, "scaleFrom": 1.2, "scaleTo": 0.75,
                                  "selfDestructMax": 1580,
                                  "fishNames": ["MapS1Fish1Small", "MapS1Fish2Small", "MapS1Fish3Small"]}]),
    node("Bubbles", [0, 0, -5], children=[
        node("B1", [-480, -300, 0], [sprite(SC, "bubble", color=[1, 1, 1, 0.7])]),
        node("B2", [-440, -180, 0], [sprite(SC, "bubble_small", color=[1, 1, 1, 0.7])]),
        node("B3", [470, 60, 0], [sprite(SC, "bubble", color=[1, 1, 1, 0.6])], scale=[0.7, 0.7, 1]),
        node("B4", [500, 200, 0], [sprite(SC, "bubble_small", color=[1, 1, 1, 0.6])]),
    ]),
    node("Floor", [0, -760, -6], children=[
        node("Sand", [0, -60, 0], [sprite(SC, "sand")], scale=[2.6, 1.6, 1]),
        # Below the sand's lower edge, its deepest colour down past the screen's bottom on a
        # screen of any height, so the floor meets the bottom bar however tall the screen is.
        node("Deep", [0, -854, 0.2], [sprite(UI, "white", color=[0.82, 0.659, 0.369, 1])], scale=[200, 200, 1]),
        node("Seaweed1", [-470, 110, 0.5], [sprite(SC, "seaweed1")]),
        node("Seaweed2", [-330, 70, 0.6], [sprite(SC, "seaweed2")]),
        node("Coral1", [420, 80, 0.5], [sprite(SC, "coral1")]),
        node("Coral2", [250, 50, 0.6], [sprite(SC, "coral2")], scale=[0.8, 0.8, 1]),
        node("Rock", [-80, -10, -0.4], [sprite(SC, "rock1")], scale=[0.8, 0.8, 1]),
    ]),
])

# --- the top bar --------------------------------------------------------------------------
# The first row, left to right: coins, gems, lives. The coins keep to the left part of the
# row, where the potion tutorial's first step frames them; the lives and the gems stand
# clear of that frame.
def currency(name, x, icon, method):
    return node(name, [x, -92, 0], children=[
        node("Back", [30, 0, 0], [sliced(MN, "top_bar_slot", 200, 72)]),
        node("Icon", [-66, 0, -2], [sprite(UI, icon)], scale=[0.85, 0.85, 1]),
        node("Text", [30, 2, -2], [text("0", 44)]),
        node("Plus", [135, 0, -2], [sprite(UI, "button_plus"), {"type": "BoxCollider", "size": [72, 72, 1]},
                                    {"type": "UIButton", "onClick": {"target": "/GUIContainer/LivesCoinsBar", "method": method}}],
             scale=[0.7, 0.7, 1]),
    ])

LIVES_X = 390
# A heart's own scale is its fill (1 full, 0 empty); its node sets its size in the row.
hearts = [node("Life%d" % i, [LIVES_X - 124 + 62 * i, -92, -2], [{"type": "TopBarLife", "fgSprite": "Heart"}],
               [node("Heart", [0, 0, 0], [sprite(UI, "top_bar_life")])], scale=[0.62, 0.62, 1]) for i in range(5)]
# Hidden, the bar slides up by its whole extent: down to the XP star's tip (its 104 high
# sprite at -236), below the back's lower edge.
TOP_BAR_HEIGHT = 290
top_bar = on_layer(node("LivesCoinsBar", [0, 0, Z_BARS], [
    {"type": "SidePanelScript", "position": "TopHalf", "height": TOP_BAR_HEIGHT},
    {"type": "LivesCoinsBar", "lives": ["Bar/Life%d" % i for i in range(5)], "livesText": "Bar/LivesTimer",
     "coinsText": "Bar/Coins/Text", "gemsText": "Bar/Gems/Text", "levelText": "Bar/Xp/LevelBadge/Level",
     "xpText": "Bar/Xp/Percent", "xpBar": "Bar/Xp/Progress", "coinsIcon": "Bar/Coins/Icon",
     "gemsIcon": "Bar/Gems/Icon", "xpIcon": "Bar/Xp/Icon"},
], [node("Bar", [0, 0, 0], children=[
    node("Back", [0, -136, 1], [sliced(MN, "top_bar_bg", 1320, 280)]),
    node("LivesBack", [LIVES_X, -92, 0], [sliced(MN, "top_bar_slot", 320, 84)]),
] + hearts + [
    node("LivesTimer", [LIVES_X, -158, -2], [text("Full!", 34, "#ffe680")]),
    node("AddLives", [LIVES_X + 190, -92, -2], [sprite(UI, "button_plus"), {"type": "BoxCollider", "size": [72, 72, 1]},
                                       {"type": "UIButton", "onClick": {"target": "/GUIContainer/LivesCoinsBar", "method": "AddLives"}}],
         scale=[0.8, 0.8, 1]),
    currency("Coins", -440, "currency_coins", "BuyCoins"),
    currency("Gems", 45, "currency_gems", "BuyGems"),
    node("Xp", [0, -236, 0], children=[
        node("Track", [40, 0, 0], [sliced(UI, "progress_bg", 560, 48)]),
        node("Progress", [-240, 0, -1], [{"type": "UIProgressBar", "bar": "Fill", "value": 0}], children=[
            node("Fill", [0, 0, 0], [sliced(UI, "progress_fill", 560, 48, anchor="MiddleLeft")])]),
        # The percentage in white with a navy outline: it reads over the green fill and the
        # empty track alike.
        node("Percent", [40, 2, -3], [text("0 %", 34), {"type": "TextOutline"}],
             [node("Outline%d" % i, [dx, dy, 0.5], [text("0 %", 34, "#0a3a74")])
              for i, (dx, dy) in enumerate([(-3, 0), (3, 0), (0, -3), (0, 3), (-2, -2), (2, -2), (-2, 2), (2, 2)])]),
        node("Icon", [-296, 0, -4], [sprite(BD, "top_bar_xp")]),
        node("LevelBadge", [-400, 0, -4], [sprite(UI, "place_badge", color=[1, 0.78, 0.2, 1])], scale=[0.75, 0.75, 1],
             children=[node("Level", [0, 2, -1], [text("1", 46, "#5a3300")], scale=[1.33, 1.33, 1])]),
    ]),
])]), LAYER_BARS)

# --- the bottom bar ------------------------------------------------------------------------
bottom_bar = on_layer(node("MainBottomBar", [0, 0, Z_BARS], [
    {"type": "SidePanelScript", "position": "BottomHalf", "height": 320},
    {"type": "MainBottomBarScript", "mainCont": "Bar/Main", "battleCont": "Bar/Main/Battle",
     "team1Score": "Bar/Main/Battle/RedScore", "team2Score": "Bar/Main/Battle/BlueScore",
     "team1Progress": "Bar/Main/Battle/Red", "team2Progress": "Bar/Main/Battle/Blue",
     "teamBattleRewardCont": "Bar/Reward", "teamBattleRewardSprite": "Bar/Reward/Icon",
     "team1Obj": "Bar/Main/Battle/RedIcon", "team2Obj": "Bar/Main/Battle/BlueIcon",
     "teamProgressHighlight": "Bar/Main/Battle/Bars/Highlight",
     # The hub has a settings button of its own: the bar's stands aside while it shows.
     "settingsButton": "Bar/Settings", "settingsHiddenWith": "Tournaments"},
], [node("Bar", [0, 0, 0], children=[
    node("Back", [0, 160, 1], [sliced(MN, "bottom_bar_bg", 1320, 330)]),
    node("Main", [0, 0, 0], children=[
        node("Battle", [0, 0, 0], children=[
            node("Red", [-303.5, 200, -1], [{"type": "UIProgressBar", "bar": "Fill", "value": 0.5}], children=[
                node("Fill", [0, 0, 0], [sliced(MN, "team_bar_red", 607, 56, anchor="MiddleLeft")])]),
            node("Blue", [303.5, 200, -1], [{"type": "UIProgressBar", "bar": "Fill", "value": 0.5}], children=[
                node("Fill", [0, 0, 0], [sliced(MN, "team_bar_blue", 607, 56, anchor="MiddleRight")])]),
            node("Track", [0, 200, 0], [sliced(MN, "team_bar_bg", 630, 70)]),
            node("Bars", [-303.5, 200, -2], children=[
                node("Highlight", [303.5, 0, 0], [sprite(MN, "team_bar_marker")])]),
            node("RedIcon", [-420, 200, -3], [sprite(UI, "bottom_team_battle_red")], scale=[0.8, 0.8, 1]),
            node("BlueIcon", [420, 200, -3], [sprite(UI, "bottom_team_battle_blue")], scale=[0.8, 0.8, 1]),
            node("RedScore", [-220, 200, -3], [text("0", 40)]),
            node("BlueScore", [220, 200, -3], [text("0", 40)]),
        ]),
    ]),
    # A running team reward: its icon on a gold plate; a tap shows the reward again.
    node("Reward", [0, 90, -2], [sprite(MN, "reward_plate"), {"type": "BoxCollider", "size": [130, 130, 1]},
                                 {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1],
                                  "onClick": {"target": "../..", "method": "ShowTearmRewards"}}],
         children=[node("Icon", [0, 0, -1], [sprite(BD, "top_bar_xp")], scale=[0.55, 0.55, 1])], scale=[1.1, 1.1, 1]),
    node("Settings", [530, 90, -2], [sprite(MN, "icon_settings"), {"type": "BoxCollider", "size": [110, 110, 1]},
                                     {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1],
                                      "onClick": {"target": "/GUIContainer/GUIWindowContainer/SettingsWindow", "method": "ShowWindow"}}],
         scale=[1.2, 1.2, 1]),
])]), LAYER_BARS)

# --- windows -----------------------------------------------------------------------------
def toggle(name, pos, label_name, label, icon=None):
    row = [
        node(name, [350, 0, 0], [sprite(MN, "toggle_on"), {"type": "BoxCollider", "size": [136, 72, 1]},
                                 {"type": "UIToggleButton", "isOn": True, "spriteOn": "toggle_on", "spriteOff": "toggle_off"}]),
        node(label_name, [-300, 0, -1], [text(label, 38, "#1b4a7a", anchor="MiddleLeft")]),
    ]
    if icon: row.append(node("Icon", [-370, 0, -1], [sprite(MN, icon)], scale=[0.7, 0.7, 1]))
    return node(name + "Row", pos, children=row)

settings = window("SettingsWindow", -200, 1060, 1760, "Settings", [
    toggle("Sound", [0, 600, -2], "SoundLabel", "Sound", "icon_sound_on"),
    node("Volume", [0, 490, -2], [sliced(MN, "slider_track", 640, 36), {"type": "BoxCollider", "size": [680, 90, 1]},
                                   {"type": "UISlider", "value": 1, "length": 600, "thumb": "Knob"}],
         children=[node("Knob", [300, 0, -1], [sprite(MN, "slider_knob")])]),
    toggle("Notifications", [0, 370, -2], "NotificationsLabel", "Notifications"),
    toggle("Challenges", [0, 250, -2], "ChallengesLabel", "Challenge Notifications"),
    node("Social", [0, 60, -2], children=[
        node("Off", [0, 0, 0], children=[
            button("Connect", [0, 0, 0], "button_blue", 760, 170, "ConnectFacebook", "../../../..",
                   label="", labelName="Text", size=36,
                   extra=[node("Logo", [-300, 0, -1], [sprite(MN, "logo_social")], scale=[0.9, 0.9, 1])])]),
        node("On", [0, 0, 0], children=[
            button("Disconnect", [0, 0, 0], "button_disabled", 520, 130, "LogOutFacebook", "../../../..",
                   label="Disconnect", labelName="Text", size=44)]),
        node("Loading", [0, 0, 0], children=[node("Text", [0, 0, -1], [text("Connecting...", 44, "#1b4a7a")])]),
    ]),
    button("Games", [-230, -170, -2], "button_orange", 420, 130, "GoogleLogIn", "../..", label="Sign In",
           labelName="Text", size=40,
           extra=[node("Logo", [-150, 0, -1], [sprite(MN, "logo_games_service")], scale=[0.6, 0.6, 1])]),
    button("Achievements", [230, -170, -2], "button_orange", 420, 130, "GoogleAchievements", "../..",
           label="Achievements", labelName="Text", size=32,
           extra=[node("Icon", [-165, 0, -1], [sprite(MN, "icon_achievements")], scale=[0.55, 0.55, 1])]),
    button("Leaderboards", [230, -330, -2], "button_orange", 420, 130, "GoogleLeaderboards", "../..",
           label="Leaderboards", labelName="Text", size=32,
           extra=[node("Icon", [-165, 0, -1], [sprite(MN, "icon_leaderboards")], scale=[0.55, 0.55, 1])]),
    button("Feedback", [-230, -330, -2], "button_blue", 420, 130, "FeedbackOpen", "../..", label="Feedback",
           labelName="Text", size=40,
           extra=[node("Icon", [-150, 0, -1], [sprite(MN, "icon_support")], scale=[0.55, 0.55, 1])]),
    node("Version", [-300, -640, -2], [text("v", 32, "#1b4a7a")]),
    node("Id", [200, -640, -2], [text("ID", 32, "#1b4a7a")]),
], scripts=[{"type": "SettingsAndroid"}, {"type": "SettingsWindow",
    "titleText": "Cont/Ribbon/Title", "soundsToggle": "Cont/SoundRow/Sound", "soundsScrollbar": "Cont/Volume",
    "notificationsToggle": "Cont/NotificationsRow/Notifications",
    "notificationsToggleText": "Cont/NotificationsRow/NotificationsLabel",
    "challengeNotificationsToggle": "Cont/ChallengesRow/Challenges",
    "challengeNotificationsToggleText": "Cont/ChallengesRow/ChallengesLabel",
    "facebookOffCont": "Cont/Social/Off", "facebookOnCont": "Cont/Social/On", "facebookLoadingCont": "Cont/Social/Loading",
    "feedbackButton": "Cont/Feedback", "loadingText": "Cont/Social/Loading/Text",
    "facebookConnectTextLong": "Cont/Social/Off/Connect/Text", "logOutFacebookText": "Cont/Social/On/Disconnect/Text",
    "versionText": "Cont/Version", "idText": "Cont/Id", "feedbackButtonText": "Cont/Feedback/Text",
    "gpsButtonItem": "Cont/Games", "gpsButtonText": "Cont/Games/Text",
    "gpsAchievementsText": "Cont/Achievements/Text", "gpsLeaderboardsText": "Cont/Leaderboards/Text",
    "googleSprites": ["Cont/Games/Logo"], "amazonSprites": [], "appleSprites": []}])
# The social buttons sit deeper: their targets are the window object.
for n in settings["children"][0]["children"]:
    pass

paused = window("GamePaused", -318, 900, 760, "Game Paused", [
    button("Resume", [0, 60, -2], "button_blue", 560, 150, "Resume", "../..", label="Resume", size=52),
    button("Quit", [0, -150, -2], "button_orange", 560, 150, "Quit", "../..", label="Quit", size=52),
], animator="GUIWindowVertical", close=False, extra={"closeButton": "Cont/Resume"},  # the back key resumes
    scripts=[{"type": "GamePausedWindow", "title": "Cont/Ribbon/Title",
    "resumeText": "Cont/Resume/Label", "quitText": "Cont/Quit/Label"}])

modal_rate = window("ModalRateDialog", -220, 1000, 900, "", [
    button("Good", [0, 120, -2], "button_blue", 600, 140, "GoodCallback", "../..", label="", size=50),
    button("Bad", [0, -60, -2], "button_orange", 600, 140, "BadCallback", "../..", label="", size=50),
    button("Cancel", [0, -240, -2], "button_disabled", 420, 120, "CancelCallback", "../..", label="", size=40),
], scripts=[{"type": "ModalRateDialog", "titleText": "Cont/Ribbon/Title", "goodText": "Cont/Good/Label",
    "badText": "Cont/Bad/Label", "cancelText": "Cont/Cancel/Label", "wrap": {"titleText": 24}}])
modal_rate["children"][0]["children"][2]["components"][0]["dimensions"] = [900, 170]
modal_rate["children"][0]["children"][3]["components"][2]["onClick"]["method"] = "CancelCallback"

rate_yes = window("RateYesDialog", -240, 1000, 1000, "", [
    node("Main", [0, 140, -2], [text("", 42, "#1b4a7a", maxChars=200)]),
    button("Rate", [0, -120, -2], "button_blue", 560, 140, "RateCallback", "../..", label="", size=50),
    button("Later", [0, -290, -2], "button_disabled", 420, 120, "LaterCallback", "../..", label="", size=40),
], extra={}, scripts=[{"type": "RateYesDialog", "subtitleText": "Cont/Ribbon/Title", "mainText": "Cont/Main",
    "rateText": "Cont/Rate/Label", "laterText": "Cont/Later/Label", "wrap": {"mainText": 30}}])
rate_yes["children"][0]["children"][3]["components"][2]["onClick"]["method"] = "CloseCallback"
rate_yes["children"][0]["children"][3]["components"][2]["onClick"]["target"] = "../.."

rate_no = window("RateNoDialog", -260, 1000, 900, "", [
    node("Main", [0, 100, -2], [text("", 42, "#1b4a7a", maxChars=200)]),
    button("Contact", [0, -170, -2], "button_blue", 640, 140, "FeedbackCallback", "../..", label="", size=46),
], scripts=[{"type": "RateNoDialog", "subtitleText": "Cont/Ribbon/Title", "mainText": "Cont/Main",
    "contactText": "Cont/Contact/Label", "wrap": {"mainText": 30}}])
rate_no["children"][0]["children"][3]["components"][2]["onClick"]["method"] = "CloseCallback"
rate_no["children"][0]["children"][3]["components"][2]["onClick"]["target"] = "../.."

notifications = window("EnableNotificationsWindow", -280, 1000, 800, "Notifications", [
    node("Main", [0, 80, -2], [text("", 40, "#1b4a7a", maxChars=200)]),
    button("Enable", [0, -180, -2], "button_blue", 520, 140, "EnableNotifications", "../..", label="OK", size=50),
], scripts=[{"type": "EnableNotificationsWindow", "mainText": "Cont/Main", "wrap": {"mainText": 30}}])

out_of_sync = window("OutOfSyncWindow", -290, 1000, 800, "", [
    node("Main", [0, 80, -2], [text("", 40, "#1b4a7a", maxChars=200)]),
    node("Reload", [0, -180, -2], [sliced(UI, "button_blue", 520, 140)], [node("Label", [0, 4, -1], [text("", 50)])]),
], close=False, scripts=[{"type": "OutOfSyncWindow", "titleText": "Cont/Ribbon/Title",
    "descriptionText": "Cont/Main", "buttonText": "Cont/Reload/Label", "wrap": {"descriptionText": 30}}])

# The social login's outcome, and its offer to connect (the offer's first layout).
social_dialog = window("FacebookConnectDialog", -285, 1000, 900, "", [
    node("Icon", [0, 170, -2], [sprite(UI, "button_ok")], scale=[1.3, 1.3, 1]),
    node("Main", [0, -20, -2], [text("", 40, "#1b4a7a", maxChars=240)]),
    button("OK", [0, -270, -2], "button_blue", 420, 140, "WindowClose", "../..", label="OK", size=50),
], scripts=[{"type": "FacebookConnectDialog", "mainText": "Cont/Main", "buttonText": "Cont/OK/Label",
    "refreshIcon": "Cont/Icon", "wrap": {"mainText": 32}}])

social_offer = window("OfferFacebookConnectWindow", -275, 1000, 1000, "", [
    node("Main", [0, 120, -2], [text("", 42, "#1b4a7a", maxChars=240)]),
    button("Connect", [0, -220, -2], "button_blue", 560, 150, "ConnectFacebook", "../..", label="Connect", size=50,
           extra=[node("Logo", [-220, 0, -1], [sprite(MN, "logo_social")], scale=[0.8, 0.8, 1])]),
], scripts=[{"type": "OfferFacebookConnectWindow", "titleText": "Cont/Ribbon/Title", "mainText": "Cont/Main",
    "wrap": {"mainText": 30}}])
next(n for n in social_offer["children"][0]["children"] if n["name"] == "Connect")["components"].append(
    {"type": "ConnectFacebookButton", "connectText": "Label"})

goals = window("VictoryConditionsWindow", -270, 1000, 800, "", [], scripts=[
    {"type": "VictoryConditionsWindowScript", "titleText": "Cont/Ribbon/Title"}])

bottom_rate = node("BottomRateBar", [CX, CY - 1136 + 160, -2], [
    {"type": "BottomRateBar", "titleText": "Title", "goodText": "Good/Label", "badText": "Bad/Label"}], [
    node("Back", [0, 0, 0], [sliced(UI, "panel", 1240, 300)]),
    node("Title", [0, 80, -1], [text("", 44, "#1b4a7a")]),
    button("Good", [-200, -50, -1], "button_blue", 340, 110, "GoodCallback", "..", label="", size=40),
    button("Bad", [200, -50, -1], "button_orange", 340, 110, "BadCallback", "..", label="", size=40),
    node("Cancel", [580, 110, -1], [sprite(UI, "button_close"), {"type": "BoxCollider", "size": [96, 96, 1]},
                                     {"type": "UIButton", "onClick": {"target": "..", "method": "CancelCallback"}}],
         scale=[0.7, 0.7, 1]),
])

# --- the connection badge and the ticker ----------------------------------------------------
# The connection badge keeps to the lower left corner, above the bottom bar: clear of every
# window's close button and title, the top bar's counters and the game's pause button.
badge = node("ConnectionState", [0, 0, Z_CHROME], [
    {"type": "ConnectionStateScript", "position": "BottomLeft", "cont": "Cont", "iconObj": "Cont/Icon",
     "iconInnerObj": "Cont/Icon/Spinner", "stateIcon": "Cont/State"}], [
    node("Cont", [80, 235, 0], children=[
        node("Back", [0, 0, 0], [sprite(UI, "place_badge", color=[1, 1, 1, 0.95])], scale=[1.15, 1.15, 1]),
        node("State", [0, 0, -1], [sprite(UI, "silhouette_connecting")], scale=[0.78, 0.78, 1]),
        node("Icon", [36, -31, -2], children=[
            node("Spinner", [0, 0, 0], [sprite(MN, "badge_spinner")], scale=[0.62, 0.62, 1])],
             scale=[0, 0, 1]),
    ])])

ticker = node("MessageTicker", [CX, -720, Z_CHROME - 10], [
    {"type": "MessageTicker", "background": "Band", "mainText": "Text"}], [
    node("Band", [0, 0, 0], [sliced(MN, "ticker_band", 1280, 110)]),
    node("Text", [0, 0, -1], [text("", 44, maxChars=120, inlineColors=[[1, 0.85, 0.3, 1]])]),
])

shadow = node("WindowBg", [CX, CY, 0], [{"type": "GUIWindowBg", "bgSprite1": "Shadow1", "bgSprite2": "Shadow2"}], [
    node("Shadow1", [0, 0, 0], [sprite(UI, "white", color=[0, 0.02, 0.08, 1])], scale=[200, 420, 1]),
    node("Shadow2", [0, 0, 0], [sprite(UI, "white", color=[0, 0.02, 0.08, 1])], scale=[200, 420, 1]),
])

overlay = node("UnclickableOverlay", [CX, CY, Z_OVERLAY], [
    {"type": "BoxCollider", "size": [4000, 6000, 1]}, {"type": "GUIUnclickableOverlay"}])

blur = node("BlurCamera", [0, 0, Z_BACKDROP], [
    {"type": "GUIPosition", "position": "Center"},
    {"type": "Camera", "enabled": False, "orthographicSize": 1136, "cullingMask": [0], "background": "#0a3a74"},
    {"type": "AspectRatio"},
    {"type": "BlurCameraScript", "materialTransparent": "blur_transparent", "materialOpaque": "blur_opaque",
     "color": [0.85, 0.88, 0.95, 1]}], layer=LAYER_BACKDROP)

bubbles = node("SideBubbles", [CX, CY - 900, 800], [
    {"type": "ParticleSystem", "emissionRate": 0, "startLifetime": 4, "startSpeed": 120, "startSize": 20,
     "startColor": [1, 1, 1, 0.5], "radius": 500, "material": "particle_bubble"},
    {"type": "SideBubbles", "ps": ""}])
bubbles["components"][1].pop("ps")

# The texture quality is chosen first, before any sprite of the scene draws with the shared materials.
texture_quality = node("TextureQuality", [0, 0, 0], [{"type": "TXQMaterialSelector"}])

scene = {"objects": [
    texture_quality,
    node("GUIContainer", [0, 0, 0], [{"type": "GUIContainer", "guiCam": "GUICamera", "background": "Background"}], [
        node("GUICamera", [0, 0, Z_GUI_CAMERA], [
            {"type": "Camera", "orthographicSize": 1136, "background": "#0a3a74", "cullingMask": [0, LAYER_BARS, LAYER_BACKDROP], "depth": 0},
            {"type": "AspectRatio"}, {"type": "UICamera"}], tag="MainCamera"),
        background, top_bar, bottom_bar, badge, ticker, shadow, overlay, blur, bubbles, bottom_rate,
        node("GUIWindowContainer", [0, 0, 0], [{"type": "GUIWindowContainer"}], place_windows([
            settings, paused, modal_rate, rate_yes, rate_no, notifications, out_of_sync, goals, social_dialog,
            social_offer]
            + windows_game.build(globals()) + windows_hub.windows(globals()) + tutorials.windows(globals()))),
        tutorials.overlay(globals(), Z_TUTORIAL),
        node("SocialLogin", [0, 0, 0], [{"type": "InitFacebookScript"}]),
    ])]}
import os, sys
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../assets/scenes/menu.json")
json.dump(scene, open(out, "w"), indent=1)
templates_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "../../assets/templates")
for t in tutorials.templates(globals()):
    t.pop("position", None)
    with open(os.path.join(templates_dir, t["name"] + ".json"), "w") as f:
        json.dump(t, f, indent=1)

# The game windows of the menu scene: the start window with its power-up slots, the
# results, the out-of-time offer, the level-up and the lives window. menu_scene.py calls
# build() with its own helpers and appends the result to the window container.

INK = "#1b4a7a"   # dark text on the light panels
GOLD = "#ffe680"

def build(h):
    node, window, button, text, sprite, sliced = h["node"], h["window"], h["button"], h["text"], h["sprite"], h["sliced"]
    UI, MN, BD = h["UI"], h["MN"], h["BD"]

    def decorated(n, component):
        n["components"].append(component)
        return n

    def close_to(win, method):
        # The close button (and so the back key) runs the window's own way out.
        for child in win["children"][0]["children"]:
            if child["name"] == "Close":
                child["components"][2]["onClick"] = {"target": "../..", "method": method}
        return win

    # --- the start window and its slots -------------------------------------------------
    # One row per power-up, the picture on the left, the name with the price (or the lock's
    # level) in the middle, the check mark on the right; the whole row is its toggle.
    ROW_W, ROW_H = 980, 160
    def slot(pid, pos):
        return node("Slot%d" % pid, pos, [
            {"type": "StartGamePowerup", "powerupId": pid,
             "unlockedCont": "Unlocked", "lockedCont": "Locked", "buyCont": "Unlocked/Buy",
             "teamBattleCont": "Unlocked/Free", "buttonItem": "Button", "amountText": "Unlocked/Amount/Text",
             "powerupSprite": "Unlocked/Icon", "powerupName": "Name", "costText": "Unlocked/Buy/Cost",
             "currencyCoins": "Unlocked/Buy/Coins", "currencyGems": "Unlocked/Buy/Gems",
             "checkSprite": "Unlocked/Check", "unlockText": "Locked/Text", "teamBattleText": "Unlocked/Free/Text",
             "buyButton": "Unlocked/Buy/Plus", "placeBadge": "Unlocked/Amount"}], [
            node("Row", [0, 0, 1], [sliced(MN, "top_bar_slot", ROW_W, ROW_H, color=[1, 1, 1, 0.8])]),
            node("Well", [-380, 0, 0], [sprite(MN, "powerup_slot")], scale=[0.95, 0.95, 1]),
            node("Button", [0, 0, -1], [{"type": "BoxCollider", "size": [ROW_W, ROW_H, 1]},
                                        {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1],
                                         "onClick": {"target": "..", "method": "SwitchCheckbox"}}]),
            node("Name", [60, 35, -2], [text("", 40)]),
            node("Unlocked", [0, 0, -2], children=[
                node("Icon", [-380, 0, 0], [sprite(BD, "powerup%d" % pid)], scale=[0.9, 0.9, 1]),
                # The stock on a place badge coloured as first place.
                node("Amount", [-300, 45, -1], [sprite(UI, "place_badge"), {"type": "PlaceBadgeScript"}],
                     scale=[0.7, 0.7, 1], children=[node("Text", [0, 2, -1], [text("0", 56, INK)])]),
                node("Check", [380, 0, -2], [sprite(UI, "check_mark")], scale=[0.8, 0.8, 1]),
                node("Buy", [60, -38, 0], children=[
                    node("Back", [0, 0, 0], [sliced(MN, "top_bar_slot", 230, 62)]),
                    node("Coins", [-70, 0, -1], [sprite(UI, "currency_coins")], scale=[0.5, 0.5, 1]),
                    node("Gems", [-70, 0, -1], [sprite(UI, "currency_gems")], scale=[0.5, 0.5, 1]),
                    node("Cost", [10, 2, -1], [text("0", 36)]),
                    node("Plus", [95, 0, -3], [sprite(UI, "button_plus"), {"type": "BoxCollider", "size": [80, 80, 1]},
                                               {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1],
                                                "onClick": {"target": "../../..", "method": "Buy"}}],
                         scale=[0.55, 0.55, 1]),
                ]),
                node("Free", [60, -38, 0], children=[
                    node("Badge", [-110, 0, 0], [sprite(MN, "badge_free")], scale=[0.45, 0.45, 1]),
                    node("Text", [20, 0, -1], [text("", 30, GOLD)]),
                ]),
            ]),
            node("Locked", [0, 0, -2], children=[
                node("Lock", [-380, 0, 0], [sprite(UI, "lock")], scale=[0.7, 0.7, 1]),
                node("Text", [60, -38, 0], [text("", 32, GOLD, maxChars=40)]),
            ]),
        ])

    # Slot order is the order the pre-selection spends the wallet and play charges; on the
    # window the rows run by power-up id from the top, 180 apart (where the power-up
    # tutorials point at them), with the play button below.
    order = [3, 4, 5, 1, 2]
    row_y = {1: 346, 2: 166, 3: -14, 4: -199, 5: -379}
    slots = [slot(pid, [0, row_y[pid], -2]) for pid in order]
    start = close_to(window("StartGame", -150, 1120, 1560, "Select power-ups:", slots + [
        button("Play", [0, -564, -2], "button_highlight", 520, 160, "Play", "../..", label="Play", size=60),
        node("Overlay", [0, 0, -10], [{"type": "BoxCollider", "size": [1200, 1700, 1]},
                                       sprite(UI, "white", color=[1, 1, 1, 0.01])], scale=[100, 140, 1]),
    ], scripts=[{"type": "StartGameWindow", "title": "Cont/Ribbon/Title", "playButton": "Cont/Play/Label",
                 "overlay": "Cont/Overlay", "powerups": ["Cont/Slot%d" % pid for pid in order]}]),
        "ReturnToTournaments")
    # The panel starts just above the first row (its lower edge stays below Play): the
    # frame, the inner panel, the ribbon and the close button move down with its top.
    START_TOP, START_BOTTOM = 600, -780
    for child in start["children"][0]["children"]:
        w = 1120
        if child["name"] == "Panel":
            child["position"][1] = (START_TOP + START_BOTTOM) / 2
            child["components"][0]["dimensions"] = [w, START_TOP - START_BOTTOM]
        elif child["name"] == "Inner":
            child["position"][1] = (START_TOP - 140 + START_BOTTOM + 60) / 2
            child["components"][0]["dimensions"] = [w - 80, START_TOP - 140 - (START_BOTTOM + 60)]
        elif child["name"] == "Ribbon":
            child["position"][1] = START_TOP - 10
        elif child["name"] == "Close":
            child["position"][1] = START_TOP - 30

    # --- the results ---------------------------------------------------------------------
    # The results fill their panel: the score block under the title, the team's share under
    # it (the block moves down by noTeamBattleDiff to the middle when there is none), OK.
    results = window("GameEnded", -160, 1100, 1000, "Well done!", [
        node("Window", [0, 0, -2], children=[
            node("ChallengeResult", [0, 395, 0], [text("", 40, INK)]),
            node("Block", [0, 0, 0], children=[
                node("ScoreLabel", [0, 340, 0], [text("", 48, INK)]),
                node("Score", [0, 235, 0], [text("0", 110, "#ff9b21")]),
                node("Bonus", [0, 135, 0], [text("", 40, INK, maxChars=60, inlineColors=[[0.95, 0.45, 0.1, 1]])]),
                node("Coins", [-220, 10, 0], children=[
                    node("Back", [40, 0, 0], [sliced(MN, "top_bar_slot", 300, 90)]),
                    node("Icon", [-70, 0, -1], [sprite(UI, "currency_coins")]),
                    node("Text", [60, 2, -1], [text("0", 52)])]),
                node("Xp", [220, 10, 0], children=[
                    node("Back", [40, 0, 0], [sliced(MN, "top_bar_slot", 300, 90)]),
                    node("Icon", [-70, 0, -1], [sprite(BD, "top_bar_xp")]),
                    node("Text", [60, 2, -1], [text("0", 52)])]),
            ]),
            node("Team", [0, -130, 0], children=[
                node("Label", [0, 45, 0], [text("", 44, INK)]),
                node("Icon", [-120, -45, 0], [sprite(BD, "square1")], scale=[0.6, 0.6, 1]),
                node("Text", [60, -45, 0], [text("0", 56, "#d23c3c")]),
            ]),
        ]),
        node("Social", [0, 0, 0], children=[
            decorated(button("Connect", [0, 0, 0], "button_social", 680, 130, "ConnectFacebook", "../../../..",
                             label="Connect", labelName="Text", size=40, labelColor=INK,
                             extra=[node("Logo", [-270, 0, -1], [sprite(MN, "logo_social")], scale=[0.8, 0.8, 1])]),
                      {"type": "ConnectFacebookButton", "connectText": "Text"})]),
        button("OK", [0, -330, -2], "button_highlight", 420, 150, "Close", "../..", label="OK", size=60),
    ], close=False, extra={"closeButton": "Cont/OK"},
        scripts=[{"type": "GameEndedWindow", "windowCont": "Cont/Window", "connectFacebookCont": "Cont/Social",
                  "challengeResult": "Cont/Window/ChallengeResult", "scoreLabel": "Cont/Window/Block/ScoreLabel",
                  "scoreText": "Cont/Window/Block/Score", "scoreBonus": "Cont/Window/Block/Bonus",
                  "coinsIcon": "Cont/Window/Block/Coins/Icon", "coinsText": "Cont/Window/Block/Coins/Text",
                  "xpIcon": "Cont/Window/Block/Xp/Icon", "xpText": "Cont/Window/Block/Xp/Text",
                  "scoreXpCoinsCont": "Cont/Window/Block", "teamBattleCont": "Cont/Window/Team",
                  "teamBattleLabel": "Cont/Window/Team/Label", "teamBattleIcon": "Cont/Window/Team/Icon",
                  "teamBattleText": "Cont/Window/Team/Text", "buttonObj": "Cont/OK", "buttonText": "Cont/OK/Label",
                  "noTeamBattleDiff": -80, "connectFacebookWindowContDiff": 110, "connectFacebookContDiff": 200}])

    # The social-connect box slides out from under the panel, which moves up to make room.
    cont = results["children"][0]
    social = [c for c in cont["children"] if c["name"] == "Social"][0]
    body = node("Body", [0, 0, 0], children=[c for c in cont["children"] if c["name"] != "Social"])
    social["position"] = [0, 0, 500]
    social["children"][0]["components"][0]["collection"] = MN  # the neutral social button
    social["name"] = "Box"
    # At rest the box sits clear of the panel's lower edge (1000 tall, raised by 110). The
    # window places the box 500 behind this node: the node stands 440 in front of the panel,
    # so the box is just behind the panel and in front of the shadow (90 behind it).
    cont["children"] = [body, node("Social", [0, -490, -440], children=[social])]
    for c in body["children"]:
        if c["name"] == "OK": c["components"][2]["onClick"]["target"] = "../../.."
    script = results["components"][-1]
    for k, v in list(script.items()):
        if isinstance(v, str) and v.startswith("Cont/") and k != "connectFacebookCont":
            script[k] = "Cont/Body/" + v[5:]
    script["windowCont"] = "Cont/Body"
    script["connectFacebookCont"] = "Cont/Social/Box"
    results["components"][0]["closeButton"] = "Cont/Body/OK"
    results["components"][0]["windowCont"] = "Cont"

    # --- out of time -----------------------------------------------------------------------
    out_of_time = close_to(window("OutOfTurns", -170, 1100, 1300, "Out of time!", [
        node("Main", [0, 0, -2], children=[
            node("Score", [0, 420, 0], [text("", 50, INK, inlineColors=[[0.95, 0.45, 0.1, 1]])]),
            node("Continue", [0, 330, 0], [text("", 46, INK, maxChars=60, inlineColors=[[0.95, 0.45, 0.1, 1]])]),
            node("Clock", [-90, 150, 0], [sprite(MN, "icon_time")], scale=[1.5, 1.5, 1]),
            node("Time", [70, 150, 0], [text("8", 130, "#d23c3c")]),
            button("Buy", [0, -70, 0], "button_blue", 720, 150, "BuyMoves", "../../..", label="+15 Seconds",
                   labelName="Text", size=46, extra=[
                       node("Cost", [250, 0, -1], children=[
                           node("Icon", [-40, 0, 0], [sprite(UI, "currency_gems")], scale=[0.55, 0.55, 1]),
                           node("Text", [20, 2, 0], [text("7", 44)])])]),
        ]),
        button("Wheel", [0, -260, -2], "button_orange", 640, 150, "SpinWheel", "../..", label="+?? Seconds",
               labelName="Text", size=46),
        # Lined up with the screen's left edge: the give-up control goes to half its width.
        node("Screen", [-640, 0, -2], children=[node("GiveUp", [640, -520, 0], children=[
            button("Button", [0, 0, 0], "button_disabled", 420, 120, "GiveUp", "../../../..", label="Give up",
                   labelName="Text", size=40)])]),
        node("FrameTop", [0, 1100, -1], [sliced(MN, "out_of_time_frame_top", 1280, 112)]),
        node("FrameBottom", [0, -1100, -1], [sliced(MN, "out_of_time_frame_bottom", 1280, 112)]),
    ], scripts=[{"type": "OutOfTurnsWindow", "topBotFrames": ["Cont/FrameTop", "Cont/FrameBottom"],
                 "mainCont": "Cont/Main", "spinWheelButton": "Cont/Wheel", "giveUpCont": "Cont/Screen/GiveUp",
                 "scoreText": "Cont/Main/Score", "continueText": "Cont/Main/Continue",
                 "buyMovesText": "Cont/Main/Buy/Text", "wheelMovesText": "Cont/Wheel/Text",
                 "buyMovesCost": "Cont/Main/Buy/Cost/Text", "timeLeftText": "Cont/Main/Time"}]), "GiveUp")

    for c in out_of_time["children"][0]["children"]:
        if c["name"] == "Main":
            for b in c["children"]:
                if b["name"] == "Buy": b["children"][0]["position"][0] = -60

    # --- level up ----------------------------------------------------------------------------
    def next_panel(i, ids):
        items = []
        for k, pid in enumerate(ids):
            x = (k - (len(ids) - 1) / 2) * 200
            items.append(node("P%d" % pid, [x, 0, 0], [sprite(BD, "powerup%d" % pid)], scale=[0.9, 0.9, 1],
                              children=[node("Level", [0, -90, -1], [text("", 40, INK)], scale=[1.1, 1.1, 1])]))
        return node("Next%d" % i, [0, 0, 0], children=items)
    panels = [[4, 5, 1, 2], [5, 1, 2], [1, 2], [2]]
    levels_of = lambda pid: ["Cont/Unlocked/Panels/Next%d/P%d/Level" % (i, pid) for i, ids in enumerate(panels) if pid in ids]
    level_up = close_to(window("LevelUp", -180, 1100, 1560, "Level Up!", [
        node("Rays", [0, 360, -1.5], [sprite(MN, "levelup_rays", color=[1, 0.92, 0.5, 0.7]),
                                    {"type": "RaysRotationScript"}], scale=[1.7, 1.7, 1]),
        node("Badge", [0, 360, -2], [sprite(MN, "levelup_badge")], children=[
            node("Level", [0, -10, -1], [text("1", 96, "#5a3300")])]),
        node("Bonus", [0, 140, -2], [text("", 44, INK)]),
        # The reward's coin (or gem) and amount side by side, the amount growing rightwards.
        node("Reward", [0, 40, -2], children=[
            node("Icon", [-80, 0, 0], [sprite(UI, "currency_coins")]),
            node("Text", [-22, 2, 0], [text("", 60, "#ff9b21", anchor="MiddleLeft")])]),
        node("Unlocked", [0, -150, -2], children=[
            node("Icon", [0, 0, 0], [sprite(BD, "powerup3")], scale=[1.3, 1.3, 1]),
            node("Text", [0, -120, 0], [text("", 44, INK, maxChars=60)]),
            node("NextLabel", [0, -210, 0], [text("", 36, INK)]),
            node("Panels", [0, -320, 0], children=[
                *[next_panel(i, ids) for i, ids in enumerate(panels)]]),
        ]),
        # A burst of stars each time the window opens (named as the window it celebrates).
        node("LevelUp", [0, 360, -3], [
            {"type": "ParticleSystem", "emissionRate": 0, "burst": 40, "startLifetime": 1.2, "startSpeed": 420,
             "startSize": 36, "startColor": [1, 0.9, 0.4, 1], "endColor": [1, 0.9, 0.4, 0], "radius": 60,
             "looping": False, "playOnAwake": False, "material": "particle_star"},
            {"type": "CelebrationParticleSystem"}]),
        # Without a power-up to show, the line stands where its block would.
        node("NoPowerup", [0, -300, -2], children=[node("Text", [0, 0, 0], [text("Keep playing!", 54, INK)])]),
        button("OK", [0, -690, -2], "button_highlight", 420, 150, "Close", "../..", label="Yay!", size=60),
    ], scripts=[{"type": "LevelUpWindow", "powerupUnlockedCont": "Cont/Unlocked", "noPowerupCont": "Cont/NoPowerup",
                 "levelText": ["Cont/Badge/Level"], "scoreBonus": ["Cont/Bonus"], "rewardCont": ["Cont/Reward"],
                 "rewardIcon": ["Cont/Reward/Icon"], "rewardText": ["Cont/Reward/Text"],
                 "levelUpLabel": ["Cont/Ribbon/Title"], "powerupUnlockedText": "Cont/Unlocked/Text",
                 "nextLevelsText": "Cont/Unlocked/NextLabel", "powerupIcon": "Cont/Unlocked/Icon",
                 "raysObj": ["Cont/Rays"], "okButton": ["Cont/OK/Label"],
                 "nextPowerups": ["Cont/Unlocked/Panels/Next%d" % i for i in range(4)],
                 "powerupLevelTextBomb": levels_of(1), "powerupLevelTextHourglass": levels_of(2),
                 "powerupLevelTextPotion": levels_of(3), "powerupLevelTextLightning": levels_of(4),
                 "powerupLevelTextPuzzle": levels_of(5)}]), "Close")

    # --- lives ---------------------------------------------------------------------------------
    hearts = [node("Heart%d" % i, [-240 + 120 * i, 380, -2], [sprite(UI, "top_bar_life")], scale=[1.2, 1.2, 1])
              for i in range(5)]
    # As high as the starter window, which the hearts' button opens it over: its ribbon covers
    # the starter's exactly instead of leaving a strip of it showing above.
    lives = window("LivesWindow", -190, 1000, 1300, "Lives", hearts + [
        node("Full", [0, 260, -2], [text("5x", 48, INK)]),
        node("Main", [0, 150, -2], [text("", 36, INK, maxChars=80)]),
        node("RechargeLabel", [0, 40, -2], [text("", 40, INK)]),
        node("Recharge", [0, -50, -2], [text("08:00", 80, "#d23c3c")]),
        button("Buy", [0, -300, -2], "button_blue", 560, 150, "BuyLives", "../..", label="Buy", labelName="Text",
               size=50, extra=[node("Cost", [170, 0, -1], children=[
                   node("Icon", [-40, 0, 0], [sprite(UI, "currency_gems")], scale=[0.55, 0.55, 1]),
                   node("Text", [20, 2, 0], [text("9", 44)])])]),
        button("Back", [0, -300, -2], "button_disabled", 480, 140, "WindowClose", "../..", label="Go Back",
               labelName="Text", size=46),
    ], scripts=[{"type": "LivesWindow", "mainText": "Cont/Main", "rechargeLabel": "Cont/RechargeLabel",
                 "rechargeText": "Cont/Recharge", "buyLivesText": "Cont/Buy/Text", "buyLivesCost": "Cont/Buy/Cost/Text",
                 "goBackText": "Cont/Back/Text", "fullLivesText": "Cont/Full", "buyLivesButton": "Cont/Buy",
                 "goBackButton": "Cont/Back", "heartSprites": ["Cont/Heart%d" % i for i in range(5)]}])

    for c in lives["children"][0]["children"]:
        if c["name"] == "Buy": c["children"][0]["position"][0] = -50
    return [start, results, out_of_time, level_up, lives]

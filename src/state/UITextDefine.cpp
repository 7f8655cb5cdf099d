/*
 * Holds the interface texts as one constant table, with a row per language and the texts of a row
 * told apart by position alone. A new text must therefore go at the same place in each row,
 * because an entry out of step shifts every later text of that language. Neighbouring literals
 * without a comma join into one text, as the long welcome message does, so a dropped comma merges
 * two entries and moves the rest up. Placeholders such as {d} or {u} are matched by name when
 * UILanguage::Fill puts values in, so a translation may reorder them but must keep their spelling.
 */
#include "state/UITextDefine.h"

namespace tess {

// Rows: SimpleChinese, English, TraditionalChinese, Japanese, Korean, Spanish,
// French, Portuguese. Every text reads as a native speaker would write it on
// that button or line; the time units are characters of their own.
const UITextDefine::Table UITextDefine::UIText = {{
    // SimpleChinese
    {{
        "新的 游戏", "已完成", "平均时长", "最快时长",
        "1星", "2星", "3星", "4星", "5星",
        "总计", "自定 颜色", "随机 (慎点)", "背景", "宫格", "高亮", "数字1", "数字2", "文本", "菜单", "随机",
        "随机模式", "划至此处清除", "可以长按输入哦", "开    始", "辅助", "完成任意50关解锁随机模式",
        "你好，我们是 Tessaroo 团队，感谢你玩 Tessaroo 数独。\r\n\r\n"
        "数独起源于18世纪的瑞士。规则很简单：在9×9的盘面上，让每一行、每一列和每一个3×3宫都填入1到9，不能重复。\r\n\r\n"
        "新手可以从1星和2星开始；高手可以挑战3星及以上的关卡。\r\n\r\n"
        "本游戏没有内购，没有广告，也不需要任何付费。\r\n\r\n"
        "有任何想法或建议，欢迎在应用商店的评论里告诉我们。",
        "时", "分", "秒", "加载中", "算法生成数独中", "算法生成数独中 (生成慢) ", "关卡模式", "关",
        // The next-step hint.
        "唯一空格", "唯一余数", "排除法", "宫区块", "行列区块", "显性数对", "隐性数对", "显性三数组", "隐性三数组",
        "显性四数组", "隐性四数组", "X翼", "剑鱼", "水母", "XY翼", "XYZ翼", "X链", "XY链", "第{n}行", "第{n}列",
        "第{n}宫", "第{n}行", "第{n}列", "、", "、", "{t}：{u}只剩一个空格，填{d}。",
        "{t}：在{u}中，{d}只能填在这里。", "{t}：这一格只能填{d}。",
        "{t}：{u}中能填{d}的格都在{v}里，所以{v}的其余格不能填{d}。",
        "{t}：{u}中这几格只能填{d}，所以{u}的其余格不能填这些数。",
        "{t}：在{u}中，数字{d}只能填在这几格，所以这几格不能填其他数。",
        "{t}：{u}中能填{d}的格都在{v}里，所以{v}的其余格不能填{d}。",
        "{t}：无论枢纽格填什么，两翼之一必是{d}，所以与两翼都同行、同列或同宫的格不能填{d}。",
        "{t}：这三格中必有一格是{d}，所以与这三格都同行、同列或同宫的格不能填{d}。",
        "{t}：这条链的两端必有一端是{d}，所以与两端都同行、同列或同宫的格不能填{d}。", "于是在{u}中，{d}只能填在这里。",
        "于是这一格只能填{d}。", "（填满所有候选数后）",
        "这个提示的所有技巧都无法从这里推进；这一格的候选数最少：试试填{d}。", "{u}中有一个数字填错了。",
        "这个{d}填错了。",
        // The notice that progress cannot be saved.
        "无法保存游戏进度",
        // Why saving fails.
        "存储空间已满，无法保存进度",
        "无法写入存储，进度不会保存",
        "游戏已在另一个窗口打开，此窗口不保存进度",
        // Status line, pause and restart confirmation.
        "标准 · {s} · 第{n}关", "随机 · {s}",
        "已暂停，轻触继续", "重新开始本局",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "数独盘面", "第{r}行，第{c}列，第{b}宫：{v}", "第{n}行：{v}", "第{n}列：{v}", "第{n}宫：{v}", "{d}，题目数字", "{d}，有冲突", "空", "空，候选数 {m}", "已填：{v}", "{d}有{n}个", "完成！这道数独解出来了。", "先选数字", "剩余数字",
        "菜单：{v}", "返回", "重新开始", "风格", "语言", "音乐", "音效", "候选数位置", "统计", "关于", "确认", "上一个", "下一个", "阴影", "数字大小", "网格线",
        // The hint's ladder of presses.
        "看看{u}中{d}能填在哪里。",
        "看看{u}中数字{d}能填在哪里。",
        "看看{u}的空格。",
        "看看{u}中候选数很少的格。",
        "{u}",
        "{u}",
        "再按一次，退回到第一个错误数字填入之前。",
        "再按一次，清除填错的数字。",
        // Sharing, opening and the daily puzzle.
        "分享", "包含我填的数字和笔记", "仅题目", "复制", "已复制", "每日一题", "输入题目", "打开", "备份", "恢复", "这道题无解", "这道题有多个解", "这不是数独题目",
        "要替换当前进行中的游戏吗？", "要用这份备份替换所有进度和设置吗？", "这个文件不是 Tessaroo 的备份", "备份已保存", "无解", "唯一解", "多个解", "开始游戏", "自定义",
        "每日", "连续天数：{n}", "今日用时：{t}",
        // The ladder's later techniques.
        "摩天楼", "双线风筝", "多宝鱼", "W翼", "唯一矩形", "鳍鱼", "简单染色", "WXYZ翼", "ALS-XZ", "分组X链", "连续环", "强制链", "动态强制链",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t}：这条链的两端至少有一端成立，所以划去的{d}都不能填。",
        "{t}：即使链的起点不成立，这条链也会推出它成立，所以划去的{d}都不能填。",
        "{t}：这一格无论填哪个数，每条链都推出同一结论，所以划去的{d}都不能填。",
        "{t}：无论{e}填在{u}的哪一格，每条链都推出同一结论，所以划去的{d}都不能填。",
        "{t}：这一格填{d}会推出矛盾，所以这一格不能填{d}。",
        // Saving and restoring: each refusal with its reason.
        "存档无法加锁：此窗口不会保存", "内容过大，无法打开（超过 4 MB）", "此备份已损坏或不完整", "无法保存备份", "已略去 {n} 个无法读取的数值", "无法先备份当前进度，因此未作任何替换",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "{n}/{m}关", "继续游戏", "{v}，未解锁",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "这一格的铅笔标记少了一个数字。", "这一格仍可以填{d}，但标记里没有{d}。", "再按一次，把{d}的标记放回去。", "现在你能填哪一格？", "请按填满全部候选数的盘面来看。", "专项练习", "练习 · {t}", "暂时没有找到这样的局面，请再试一次。", "技巧", "自己发现", "提示教过",
        // A line about each technique.
        "一个区域只剩一个空格，填上最后的数字。", "某一格只剩一个候选数。", "某个数字在一个区域里只剩一个位置。", "宫里某数字的位置都在同一行或列上：该行列其余格去掉它。",
        "行或列里某数字的位置都在同一宫里：该宫其余格去掉它。", "同一区域的两格只有同样的两个候选数。", "某数字在两行里只出现在相同的两列（或反之）。", "两个数字在一个区域里只能填在同样的两格。",
        "同一区域的三格合起来只有三个候选数。", "跨三行三列的X翼。", "三个数字在一个区域里只能填在同样的三格。", "某数字在两条线上各有两个位置，一端相连。",
        "某数字在一行和一列各有一对位置，在一宫里相连。", "枢纽格有两个候选数，两翼共享第三个数字。", "宫里某数字的一对位置与一条线上的一对相连。", "枢纽格也含两翼共同数字的XY翼。",
        "两个候选数相同的双值格，由强链相连。", "会导致两个解的四格；本题只有一个解。", "在一宫里多出几个位置的鱼形。", "把某数字的强链对涂成两种颜色：其中一种为真。",
        "同一区域的四格合起来只有四个候选数。", "四格共有四个候选数，共同数字必落在其中。", "跨四行四列的X翼。", "四个数字在一个区域里只能填在同样的四格。",
        "两个待定数组共享一个只能在其中之一的数字。", "同一数字的链，强弱链交替。", "链节可以是一组格的X链。", "由双值格组成的链。",
        "数字与格交替、强弱链交替的链。", "一格或一个区域的每种选择都导向同一结论。", "沿途跟随所得唯一数的强制链。",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t}：{u}和{v}一端对齐，所以远端必有一个是{d}，与两端都同行、同列或同宫的格不能填{d}。",
        "{t}：{u}和{v}的两对在同一宫相接，所以远端必有一个是{d}，与两端都同行、同列或同宫的格不能填{d}。",
        "{t}：{u}和{v}的两对相连，所以远端必有一个是{d}，与两端都同行、同列或同宫的格不能填{d}。",
        "{t}：{u}中的一对使这两格必有一格是{d}，与两格都同行、同列或同宫的格不能填{d}。",
        "{t}：这一格若也只剩{d}，四角可以互换，会有两个解，所以这一格不能填{d}。",
        "{t}：多一个数字的两格必有一格是{d}，与两格都同行、同列或同宫的格不能填{d}。",
        "{t}：这两格任一格填{d}都会让四角可以互换，所以两格都不能填{d}。",
        "{t}：要么{b}中的鳍是{d}，要么{u}的{d}都在{v}里；{b}中{v}的其他格都不能填{d}。",
        "{t}：{d}沿链交替出现，所以两端必有一端是{d}，与两端都同行、同列或同宫的格不能填{d}。",
        "{t}：同色的两格互相可见，所以这种颜色是错的，这些格不能填{d}。",
        "{t}：这四格只有四个数字，只有{d}能重复，所以必有一格是{d}，与其中所有{d}都同行、同列或同宫的格不能填{d}。",
        "{t}：两组共有的数字只能在其中一组，所以必有一组含{d}，与两组所有{d}都同行、同列或同宫的格不能填{d}。",
        // The switch of the hint's question rung.
        "先考考我",
    }},
    // English
    {{
        "New Game", "Completed", "Average time", "Best time",
        "1 star", "2 stars", "3 stars", "4 stars", "5 stars",
        "Total", "Custom colours", "Random", "Wallpaper", "Board", "Highlight", "Given digits", "Your digits", "Text",
        "Menu", "Random", "Random mode", "Slide here to clear", "Long press to input", "Start", "Hint",
        "Complete 50 games to unlock random mode",
        "Hello from the Tessaroo team, the developers of this game!\r\n\r\n"
        "Sudoku comes from eighteenth-century Switzerland. The rule is simple: on a 9×9 board, fill every row, "
        "every column and every 3×3 box with the digits 1 to 9, each exactly once.\r\n\r\n"
        "Have a good game!",
        ":", "'", "\"", "Loading", "Creating", "Creating (slow) ", "Standard mode", "Level",
        // The next-step hint.
        "Full house", "Naked single", "Hidden single", "Pointing", "Claiming", "Naked pair", "Hidden pair",
        "Naked triple", "Hidden triple", "Naked quad", "Hidden quad", "X-wing", "Swordfish", "Jellyfish", "XY-wing",
        "XYZ-wing", "X-chain", "XY-chain", "row {n}", "column {n}", "box {n}", "rows {n}", "columns {n}", ", ",
        " and ", "{t}: {u} has one empty cell left; it takes {d}.", "{t}: in {u}, {d} fits only here.",
        "{t}: {d} is the only digit this cell can take.",
        "{t}: the {d}s of {u} lie in {v}, so remove {d} from the rest of {v}.",
        "{t}: these cells of {u} can hold only {d}, so remove those digits from the rest of {u}.",
        "{t}: in {u}, the digits {d} fit only in these cells, so remove every other digit from them.",
        "{t}: in {u} the {d}s lie only in {v}, so remove {d} from the rest of {v}.",
        "{t}: whatever the pivot holds, one wing is {d}, so remove {d} from every cell that sees both wings.",
        "{t}: one of these three cells is {d}, so remove {d} from every cell that sees all three.",
        "{t}: one end of this chain is {d}, so remove {d} from every cell that sees both ends.",
        "Now {d} fits only here in {u}.", "Now {d} is the only digit this cell can take.",
        " (with all candidates filled in)",
        "None of this hint's techniques leads on from here; this cell has the fewest candidates: try {d}.",
        "A digit in {u} is wrong.", "This {d} is wrong.",
        // The notice that progress cannot be saved.
        "Progress can't be saved",
        // Why saving fails.
        "No space left: progress can't be saved",
        "Storage is blocked: progress can't be saved",
        "Open in another window: this one doesn't save",
        // Status line, pause and restart confirmation.
        "Standard · {s} · Level {n}", "Random · {s}",
        "Paused · tap to resume", "Restart this puzzle",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "Sudoku board", "row {r}, column {c}, box {b}: {v}", "row {n}: {v}", "column {n}: {v}", "box {n}: {v}", "{d}, given", "{d}, conflict", "empty", "empty, marks {m}", "placed: {v}", "{d}: {n}", "Solved! Well done.", "Digit first", "Digits left",
        "Menu: {v}", "Back", "Restart", "Style", "Language", "Music", "Sound effects", "Pencil-mark side", "Statistics", "About", "Confirm", "Previous", "Next", "Shadows", "Digit size", "Grid lines",
        // The hint's ladder of presses.
        "Look at the {d}s in {u}.",
        "Look at where the digits {d} can go in {u}.",
        "Look at the empty cells of {u}.",
        "Look at the cells with few candidates in {u}.",
        "{u}",
        "{u}",
        "Press again to go back to before the first wrong entry.",
        "Press again to clear the wrong entries.",
        // Sharing, opening and the daily puzzle.
        "Share", "With my entries and marks", "Puzzle only", "Copy", "Copied", "Daily puzzle", "Enter a puzzle",
        "Open", "Back up", "Restore", "This puzzle has no solution", "This puzzle has more than one solution",
        "This is not a puzzle", "Replace the game in progress?",
        "Replace all progress and settings with this backup?", "This file is not a Tessaroo backup", "Backup saved",
        "No solution", "Exactly one solution", "More than one solution", "Play", "Custom", "Daily",
        "Days in a row: {n}", "Today's time: {t}",
        // The ladder's later techniques.
        "Skyscraper", "Two-string kite", "Turbot fish", "W-wing", "Unique rectangle", "Finned fish", "Simple colouring", "WXYZ-wing", "ALS-XZ", "Grouped X-chain", "Nice loop", "Forcing chain", "Dynamic forcing chain",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t}: at least one end of this chain is true, so remove the struck {d}.",
        "{t}: even if its first candidate were false, this chain makes it true, so remove the struck {d}.",
        "{t}: whichever digit this cell takes, every chain ends the same way, so remove the struck {d}.",
        "{t}: wherever {e} goes in {u}, every chain ends the same way, so remove the struck {d}.",
        "{t}: {d} in this cell leads to a contradiction, so remove it.",
        // Saving and restoring: each refusal with its reason.
        "No lock on the save: this copy doesn't save", "Too large to open: over 4 MB", "This backup is damaged or incomplete", "The backup could not be saved", "Unreadable values left out: {n}", "The current progress could not be backed up first, so nothing was replaced",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "Level {n}/{m}", "Resume", "{v}, locked",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "A pencil mark is missing in this cell.", "This cell can still take {d}, but its marks have lost it.", "Press again to put the {d} mark back.", "Which cell can you fill now?", " Read it with all candidates filled in.", "Practice", "Practice · {t}", "No such position came up; try again.", "Techniques", "Found", "Taught",
        // A line about each technique.
        "A unit with one empty cell takes its last digit.", "A cell with only one candidate left.", "A digit with only one place left in a unit.", "A box's places for a digit lie on one line: the rest of the line loses it.",
        "A line's places for a digit lie in one box: the rest of the box loses it.", "Two cells of a unit with the same two candidates.", "A digit in two rows at the same two columns, or the other way round.", "Two digits that fit only in the same two cells of a unit.",
        "Three cells of a unit holding only three digits between them.", "An X-wing over three rows and three columns.", "Three digits that fit only in the same three cells of a unit.", "Two lines where a digit has two places each, joined at one end.",
        "A row's and a column's pair of a digit, joined in a box.", "A pivot with two candidates and two wings that share a third.", "A box's pair of a digit joined to a line's pair.", "An XY-wing whose pivot holds the wings' common digit too.",
        "Two cells with the same two candidates, joined by a strong link.", "Four cells that would allow two solutions; the puzzle has only one.", "A fish with a few extra places in one box.", "A digit's pairs in two colours: one colour is true.",
        "Four cells of a unit holding only four digits between them.", "Four cells holding four digits, one of which must take the shared one.", "An X-wing over four rows and four columns.", "Four digits that fit only in the same four cells of a unit.",
        "Two almost locked sets sharing a digit that only one of them can hold.", "A chain of one digit, strong and weak links in turn.", "An X-chain whose links may run through a group of cells.", "A chain of cells with two candidates each.",
        "A chain of digits and cells, strong and weak links in turn.", "Every choice in a cell or a unit leads to the same result.", "Forcing chains that follow the singles found on the way.",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t}: {u} and {v} share one end, so a far end is {d}: remove {d} from the cells that see both.",
        "{t}: {u} and {v} meet in a box, so a far end is {d}: remove {d} from the cells that see both.",
        "{t}: the pairs in {u} and {v} are joined, so a far end is {d}: remove {d} from the cells that see both.",
        "{t}: the pair in {u} makes one of these two cells {d}: remove {d} from the cells that see both.",
        "{t}: with only {d} here too, the corners could swap and give two solutions: remove {d} here.",
        "{t}: one of the two cells with an extra digit is {d}: remove {d} from the cells that see both.",
        "{t}: {d} in either of these cells would let the corners swap: remove {d} from both.",
        "{t}: a fin in {b} is {d}, or the {d}s of {u} lie in {v}: either way remove {d} from the rest of {v} in {b}.",
        "{t}: the {d}s alternate along this chain, so an end is {d}: remove {d} from the cells that see both ends.",
        "{t}: two cells of one colour see each other, so that colour is wrong: remove {d} from its cells.",
        "{t}: four cells, four digits, and only {d} can repeat, so one is {d}: remove {d} from the cells that see all their {d}s.",
        "{t}: the digit the groups share fits only one of them, so one holds {d}: remove {d} from the cells that see all their {d}s.",
        // The switch of the hint's question rung.
        "Ask me first",
    }},
    // TraditionalChinese
    {{
        "新的 遊戲", "已完成", "平均時長", "最快時長",
        "1星", "2星", "3星", "4星", "5星",
        "總計", "自訂 顏色", "隨機 (慎點)", "背景", "宮格", "高亮", "數字1", "數字2", "文字", "選單", "隨機",
        "隨機模式", "劃至此處清除", "可以長按輸入哦", "開    始", "輔助", "完成任意50關解鎖隨機模式",
        "你好！我們是 Tessaroo 團隊，這款遊戲的開發者向你問好。\r\n\r\n"
        "數獨起源於18世紀的瑞士。規則很簡單：在9×9的盤面上，讓每一行、每一列和每一個3×3宮都填入1到9，不能重複。\r\n\r\n"
        "祝你遊戲愉快！",
        "時", "分", "秒", "載入中", "演算法生成數獨中", "演算法產生數獨中 （產生慢） ", "關卡模式", "關",
        // The next-step hint.
        "唯一空格", "唯一餘數", "排除法", "宮區塊", "行列區塊", "顯性數對", "隱性數對", "顯性三數組", "隱性三數組",
        "顯性四數組", "隱性四數組", "X翼", "劍魚", "水母", "XY翼", "XYZ翼", "X鏈", "XY鏈", "第{n}橫列", "第{n}直行",
        "第{n}宮", "第{n}橫列", "第{n}直行", "、", "、", "{t}：{u}只剩一個空格，填{d}。",
        "{t}：在{u}中，{d}只能填在這裡。", "{t}：這一格只能填{d}。",
        "{t}：{u}中能填{d}的格都在{v}裡，所以{v}的其餘格不能填{d}。",
        "{t}：{u}中這幾格只能填{d}，所以{u}的其餘格不能填這些數。",
        "{t}：在{u}中，數字{d}只能填在這幾格，所以這幾格不能填其他數。",
        "{t}：{u}中能填{d}的格都在{v}裡，所以{v}的其餘格不能填{d}。",
        "{t}：無論樞紐格填什麼，兩翼之一必是{d}，所以與兩翼都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：這三格中必有一格是{d}，所以與這三格都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：這條鏈的兩端必有一端是{d}，所以與兩端都同在一橫列、直行或宮的格不能填{d}。", "於是在{u}中，{d}只能填在這裡。",
        "於是這一格只能填{d}。", "（填滿所有候選數後）",
        "這個提示的所有技巧都無法從這裡推進；這一格的候選數最少：試試填{d}。", "{u}中有一個數字填錯了。",
        "這個{d}填錯了。",
        // The notice that progress cannot be saved.
        "無法儲存遊戲進度",
        // Why saving fails.
        "儲存空間已滿，無法儲存進度",
        "無法寫入儲存空間，進度不會儲存",
        "遊戲已在另一個視窗開啟，此視窗不會儲存進度",
        // Status line, pause and restart confirmation.
        "標準 · {s} · 第{n}關", "隨機 · {s}",
        "已暫停，輕觸繼續", "重新開始本局",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "數獨盤面", "第{r}列，第{c}行，第{b}宮：{v}", "第{n}列：{v}", "第{n}行：{v}", "第{n}宮：{v}", "{d}，題目數字", "{d}，有衝突", "空", "空，候選數 {m}", "已填：{v}", "{d}有{n}個", "完成！這道數獨解出來了。", "先選數字", "剩餘數字",
        "選單：{v}", "返回", "重新開始", "風格", "語言", "音樂", "音效", "候選數位置", "統計", "關於", "確認", "上一個", "下一個", "陰影", "數字大小", "格線",
        // The hint's ladder of presses.
        "看看{u}中{d}能填在哪裡。",
        "看看{u}中數字{d}能填在哪裡。",
        "看看{u}的空格。",
        "看看{u}中候選數很少的格。",
        "{u}",
        "{u}",
        "再按一次，退回到第一個錯誤數字填入之前。",
        "再按一次，清除填錯的數字。",
        // Sharing, opening and the daily puzzle.
        "分享", "包含我填的數字和筆記", "僅題目", "複製", "已複製", "每日一題", "輸入題目", "開啟", "備份", "還原", "這道題無解", "這道題有多個解", "這不是數獨題目",
        "要取代目前進行中的遊戲嗎？", "要用這份備份取代所有進度和設定嗎？", "這個檔案不是 Tessaroo 的備份", "備份已儲存", "無解", "唯一解", "多個解", "開始遊戲", "自訂", "每日",
        "連續天數：{n}", "今日用時：{t}",
        // The ladder's later techniques.
        "摩天樓", "雙線風箏", "多寶魚", "W翼", "唯一矩形", "鰭魚", "簡單染色", "WXYZ翼", "ALS-XZ", "分組X鏈", "連續環", "強制鏈", "動態強制鏈",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t}：這條鏈的兩端至少有一端成立，所以劃去的{d}都不能填。",
        "{t}：即使鏈的起點不成立，這條鏈也會推出它成立，所以劃去的{d}都不能填。",
        "{t}：這一格無論填哪個數，每條鏈都推出同一結論，所以劃去的{d}都不能填。",
        "{t}：無論{e}填在{u}的哪一格，每條鏈都推出同一結論，所以劃去的{d}都不能填。",
        "{t}：這一格填{d}會推出矛盾，所以這一格不能填{d}。",
        // Saving and restoring: each refusal with its reason.
        "存檔無法加鎖：此視窗不會儲存", "內容過大，無法開啟（超過 4 MB）", "此備份已損壞或不完整", "無法儲存備份", "已略過 {n} 個無法讀取的數值", "無法先備份目前進度，因此未做任何取代",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "{n}/{m}關", "繼續遊戲", "{v}，未解鎖",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "這一格的鉛筆標記少了一個數字。", "這一格仍可以填{d}，但標記裡沒有{d}。", "再按一次，把{d}的標記放回去。", "現在你能填哪一格？", "請以填滿所有候選數的盤面來看。", "專項練習", "練習 · {t}", "暫時沒有找到這樣的局面，請再試一次。", "技巧", "自己發現", "提示教過",
        // A line about each technique.
        "一個區域只剩一個空格，填上最後的數字。", "某一格只剩一個候選數。", "某個數字在一個區域裡只剩一個位置。", "宮裡某數字的位置都在同一條線上：該線其餘格去掉它。",
        "線上某數字的位置都在同一宮裡：該宮其餘格去掉它。", "同一區域的兩格只有同樣的兩個候選數。", "某數字在兩條橫列裡只出現在相同的兩條直行（或反之）。", "兩個數字在一個區域裡只能填在同樣的兩格。",
        "同一區域的三格合起來只有三個候選數。", "跨三條橫列與三條直行的X翼。", "三個數字在一個區域裡只能填在同樣的三格。", "某數字在兩條線上各有兩個位置，一端相連。",
        "某數字在一條橫列和一條直行各有一對位置，在一宮裡相連。", "樞紐格有兩個候選數，兩翼共享第三個數字。", "宮裡某數字的一對位置與一條線上的一對相連。", "樞紐格也含兩翼共同數字的XY翼。",
        "兩個候選數相同的雙值格，由強鏈相連。", "會導致兩個解的四格；本題只有一個解。", "在一宮裡多出幾個位置的魚形。", "把某數字的強鏈對塗成兩種顏色：其中一種為真。",
        "同一區域的四格合起來只有四個候選數。", "四格共有四個候選數，共同數字必落在其中。", "跨四條橫列與四條直行的X翼。", "四個數字在一個區域裡只能填在同樣的四格。",
        "兩個待定數組共享一個只能在其中之一的數字。", "同一數字的鏈，強弱鏈交替。", "鏈節可以是一組格的X鏈。", "由雙值格組成的鏈。",
        "數字與格交替、強弱鏈交替的鏈。", "一格或一個區域的每種選擇都導向同一結論。", "沿途跟隨所得唯一數的強制鏈。",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t}：{u}和{v}一端對齊，所以遠端必有一個是{d}，與兩端都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：{u}和{v}的兩對在同一宮相接，所以遠端必有一個是{d}，與兩端都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：{u}和{v}的兩對相連，所以遠端必有一個是{d}，與兩端都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：{u}中的一對使這兩格必有一格是{d}，與兩格都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：這一格若也只剩{d}，四角可以互換，會有兩個解，所以這一格不能填{d}。",
        "{t}：多一個數字的兩格必有一格是{d}，與兩格都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：這兩格任一格填{d}都會讓四角可以互換，所以兩格都不能填{d}。",
        "{t}：要麼{b}中的鰭是{d}，要麼{u}的{d}都在{v}裡；{b}中{v}的其他格都不能填{d}。",
        "{t}：{d}沿鏈交替出現，所以兩端必有一端是{d}，與兩端都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：同色的兩格互相可見，所以這種顏色是錯的，這些格不能填{d}。",
        "{t}：這四格只有四個數字，只有{d}能重複，所以必有一格是{d}，與其中所有{d}都同在一橫列、直行或宮的格不能填{d}。",
        "{t}：兩組共有的數字只能在其中一組，所以必有一組含{d}，與兩組所有{d}都同在一橫列、直行或宮的格不能填{d}。",
        // The switch of the hint's question rung.
        "先考考我",
    }},
    // Japanese
    {{
        "新しいゲーム", "クリア数", "平均時間", "最短時間",
        "1つ星", "2つ星", "3つ星", "4つ星", "5つ星",
        "合計", "カスタム カラー", "ランダム (注意)", "背景", "マス目", "ハイライト", "数字1", "数字2", "テキスト",
        "メニュー", "ランダム", "ランダム モード", "ここへスライドして消去", "長押しで入力できます", "スタート",
        "ヒント", "50ステージクリアでランダムモード解放",
        "数独は18世紀のスイスで生まれました。ルールは簡単です。9×9の盤面で、どの行、どの列、どの3×3のブロックにも"
        "1から9の数字を一つずつ入れてください。\r\n\r\n"
        "楽しいゲームを！　Tessaroo チームより",
        "時", "分", "秒", "ロード中", "数独を生成中", "数独を生成中(生成が遅い) ", "ステージ モード", "ステージ",
        // The next-step hint.
        "フルハウス", "ネイキッドシングル", "ヒドゥンシングル", "ポインティング", "クレイミング", "ネイキッドペア",
        "ヒドゥンペア", "ネイキッドトリプル", "ヒドゥントリプル", "ネイキッドクアッド", "ヒドゥンクアッド",
        "X-ウィング", "ソードフィッシュ", "ジェリーフィッシュ", "XY-ウィング", "XYZ-ウィング", "X-チェーン",
        "XY-チェーン", "{n}行目", "{n}列目", "ブロック{n}", "{n}行目", "{n}列目", "・", "・",
        "{t}：{u}の空きマスは残り1つ。ここに入るのは{d}です。", "{t}：{u}で{d}が入るのはここだけです。",
        "{t}：このマスに入る数字は{d}しかありません。",
        "{t}：{u}の{d}は{v}にしか入らないので、{v}の残りのマスから{d}が消えます。",
        "{t}：{u}のこれらのマスには{d}しか入らないので、{u}の残りのマスからこれらの数字が消えます。",
        "{t}：{u}で{d}が入るのはこれらのマスだけなので、これらのマスから他の数字が消えます。",
        "{t}：{u}の{d}は{v}にしか入らないので、{v}の残りのマスから{d}が消えます。",
        "{t}：軸のマスが何であっても片方の翼は{d}になるので、両方の翼から見えるマスから{d}が消えます。",
        "{t}：この3マスのどれかは{d}なので、3マスすべてから見えるマスから{d}が消えます。",
        "{t}：このチェーンの両端のどちらかは{d}なので、両端から見えるマスから{d}が消えます。",
        "これで{u}の{d}はここにしか入りません。", "これでこのマスに入る数字は{d}だけです。",
        "（候補をすべて書き込んだ場合）",
        "このヒントのどのテクニックでも、ここから先へは進めません。このマスは候補が最も少ないので、{d}を入れてみましょう。",
        "{u}に間違った数字があります。", "この{d}は間違いです。",
        // The notice that progress cannot be saved.
        "進行状況を保存できません",
        // Why saving fails.
        "空き容量がないため、進行状況を保存できません",
        "保存が許可されていないため、進行状況を保存できません",
        "別のウィンドウで開いています。このウィンドウでは保存されません",
        // Status line, pause and restart confirmation.
        "ステージ · {s} · 第{n}問", "ランダム · {s}",
        "一時停止中。タップで再開", "この問題を最初から",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "数独の盤面", "{r}行目、{c}列目、ブロック{b}：{v}", "{n}行目：{v}", "{n}列目：{v}", "ブロック{n}：{v}", "{d}、問題の数字", "{d}、重複あり", "空き", "空き、メモ {m}", "配置済み：{v}", "{d}が{n}個", "完成！おみごとです。", "数字から入力", "残りの数",
        "メニュー：{v}", "戻る", "やり直す", "スタイル", "言語", "音楽", "効果音", "メモの位置", "統計", "このアプリについて", "決定", "前へ", "次へ", "影", "数字の大きさ", "罫線",
        // The hint's ladder of presses.
        "{u}で{d}が入るマスを見てみましょう。",
        "{u}で数字{d}が入るマスを見てみましょう。",
        "{u}の空きマスを見てみましょう。",
        "{u}で候補が少ないマスを見てみましょう。",
        "{u}",
        "{u}",
        "もう一度押すと、最初に間違えた数字を入れる前まで戻ります。",
        "もう一度押すと、間違った数字を消します。",
        // Sharing, opening and the daily puzzle.
        "シェア", "入力とメモも含める", "問題のみ", "コピー", "コピーしました", "今日の一問", "問題を入力", "開く", "バックアップ", "復元", "この問題には解がありません",
        "この問題は解が複数あります", "数独の問題ではありません", "進行中のゲームを置き換えますか？", "進行状況と設定をすべてこのバックアップで置き換えますか？",
        "このファイルは Tessaroo のバックアップではありません", "バックアップを保存しました", "解なし", "解はひとつ", "解が複数", "プレイ", "カスタム", "デイリー",
        "連続日数：{n}", "今日のタイム：{t}",
        // The ladder's later techniques.
        "スカイスクレイパー", "2ストリングカイト", "ターボットフィッシュ", "Wウイング", "ユニークレクタングル", "フィン付きフィッシュ", "シンプルカラーリング", "WXYZウイング", "ALS-XZ", "グループ化Xチェーン", "ナイスループ", "強制チェーン", "動的強制チェーン",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t}：このチェーンの両端の少なくとも一方が正しいので、線を引いた{d}が消えます。",
        "{t}：最初の候補が違うと仮定しても、このチェーンはそれが正しいと導くので、線を引いた{d}が消えます。",
        "{t}：このマスにどの数字が入っても、どのチェーンも同じ結論になるので、線を引いた{d}が消えます。",
        "{t}：{u}の{e}がどこに入っても、どのチェーンも同じ結論になるので、線を引いた{d}が消えます。",
        "{t}：このマスに{d}を入れると矛盾が生じるので、このマスから{d}が消えます。",
        // Saving and restoring: each refusal with its reason.
        "セーブをロックできません：このウィンドウは保存しません", "大きすぎて開けません（4 MB 超）", "このバックアップは壊れているか不完全です", "バックアップを保存できませんでした", "読み取れない値 {n} 件を除外しました", "現在の進行状況を先にバックアップできなかったため、何も置き換えていません",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "{n}/{m}問", "再開", "{v}、ロック中",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "このマスのメモから数字が一つ消えています。", "このマスにはまだ{d}が入りますが、メモに{d}がありません。", "もう一度押すと{d}のメモを戻します。", "今どのマスを埋められますか？", "候補をすべて書き込んだ盤面で考えます。", "テクニック練習", "練習 · {t}", "その局面が見つかりませんでした。もう一度お試しください。", "テクニック", "自力で発見", "ヒントで学習",
        // A line about each technique.
        "空きマスが一つだけの列・行・ブロックに最後の数字を入れます。", "候補が一つだけ残ったマス。", "ある数字の入る場所が一つだけ残った列・行・ブロック。", "ブロック内のある数字の候補が一直線に並び、その線の残りから消せます。",
        "行か列のある数字の候補が一つのブロックに収まり、ブロックの残りから消せます。", "同じ二つの候補だけを持つ、同じ区画の二マス。", "二つの行で同じ二つの列にだけある数字（またはその逆）。", "区画内で同じ二マスにしか入らない二つの数字。",
        "三マス合わせて候補が三つしかない、同じ区画の三マス。", "三行と三列にわたるX-wing。", "区画内で同じ三マスにしか入らない三つの数字。", "ある数字が二つの線に二か所ずつあり、片端がそろう形。",
        "ある数字の行の組と列の組がブロックでつながる形。", "候補二つの軸と、第三の数字を共有する二つの翼。", "ブロックの強いリンクと線の強いリンクがつながる形。", "軸も翼の共通の数字を持つXY-wing。",
        "同じ二候補のマス二つが強いリンクでつながる形。", "解が二つになってしまう四マス。解は一つなので避けられます。", "一つのブロックに余分な候補（ひれ）があるフィッシュ。", "ある数字の強いリンクを二色に塗り分け、一方の色が正解。",
        "四マス合わせて候補が四つしかない、同じ区画の四マス。", "四つの数字を持つ四マスで、共通の数字がどこかに入る形。", "四行と四列にわたるX-wing。", "区画内で同じ四マスにしか入らない四つの数字。",
        "二つのほぼロックされた集合が、一方にしか入らない数字を共有する形。", "一つの数字で強いリンクと弱いリンクを交互につなぐチェーン。", "マスのグループも節にできるXチェーン。", "候補二つのマスをつなぐチェーン。",
        "数字とマスをまたぎ、強弱のリンクを交互につなぐチェーン。", "マスや区画のどの選択も同じ結論に行き着きます。", "途中で見つかるシングルもたどるフォーシングチェーン。",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t}：{u}と{v}は片端がそろうので、遠い端のどちらかが{d}です。両端から見えるマスから{d}が消えます。",
        "{t}：{u}と{v}のペアが1つのブロックで出会うので、遠い端のどちらかが{d}です。両端から見えるマスから{d}が消えます。",
        "{t}：{u}と{v}のペアがつながるので、遠い端のどちらかが{d}です。両端から見えるマスから{d}が消えます。",
        "{t}：{u}のペアにより、この2マスのどちらかが{d}です。両方から見えるマスから{d}が消えます。",
        "{t}：ここも{d}だけだと角を入れ替えられ、答えが2つになります。ここから{d}が消えます。",
        "{t}：数字が1つ多い2マスのどちらかが{d}です。両方から見えるマスから{d}が消えます。",
        "{t}：どちらかに{d}が入ると角を入れ替えられるので、2マスから{d}が消えます。",
        "{t}：{b}のヒレが{d}か、{u}の{d}が{v}にあるかです。どちらでも{b}にある{v}の残りから{d}が消えます。",
        "{t}：チェーンに沿って{d}が交互に入るので、両端のどちらかが{d}です。両端から見えるマスから{d}が消えます。",
        "{t}：同じ色の2マスが互いに見えるので、その色は誤りです。その色のマスから{d}が消えます。",
        "{t}：4マスに数字は4つで、重なれるのは{d}だけなので、どれかが{d}です。その{d}すべてから見えるマスから{d}が消えます。",
        "{t}：共通の数字は片方のグループにしか入らないので、どちらかに{d}が入ります。両方の{d}すべてから見えるマスから{d}が消えます。",
        // The switch of the hint's question rung.
        "先に出題",
    }},
    // Korean
    {{
        "새 게임", "완료", "평균 시간", "최단 시간",
        "1성", "2성", "3성", "4성", "5성",
        "합계", "사용자 색상", "랜덤 (주의)", "배경", "격자", "하이라이트", "숫자1", "숫자2", "텍스트", "메뉴", "랜덤",
        "랜덤 모드", "여기로 밀어서 지우기", "길게 눌러 입력하세요", "게임 시작", "도움",
        "50판을 완료하면 랜덤모드가 열립니다",
        "안녕하세요, 이 게임을 만든 Tessaroo 팀입니다!\r\n\r\n"
        "스도쿠는 18세기 스위스에서 시작되었습니다. 규칙은 간단합니다. 9×9 판의 모든 가로줄, 세로줄, 3×3 구역에 "
        "1부터 9까지의 숫자를 한 번씩만 넣으세요.\r\n\r\n"
        "즐거운 게임 되세요!",
        "시", "분", "초", "불러오는 중", "스도쿠 생성 중", "스도쿠 생성 중 (느림)", "단계 모드", "단계",
        // The next-step hint.
        "풀 하우스", "네이키드 싱글", "히든 싱글", "포인팅", "클레이밍", "네이키드 페어", "히든 페어",
        "네이키드 트리플", "히든 트리플", "네이키드 쿼드", "히든 쿼드", "X-윙", "소드피시", "젤리피시", "XY-윙",
        "XYZ-윙", "X-체인", "XY-체인", "{n}행", "{n}열", "{n}번 구역", "{n}행", "{n}열", ", ", ", ",
        "{t}: {u}에 빈칸이 하나 남았고, 여기에는 {d}만 들어갈 수 있습니다.",
        "{t}: {u}에서 {d}의 자리는 여기뿐입니다.", "{t}: 이 칸에는 {d}만 들어갈 수 있습니다.",
        "{t}: {u}에서 {d}의 자리는 모두 {v}에 있으므로, {v}의 나머지 칸에서 {d} 후보가 지워집니다.",
        "{t}: {u}의 이 칸들에는 {d}만 들어가므로, {u}의 나머지 칸에서 이 숫자들의 후보가 지워집니다.",
        "{t}: {u}에서 {d}의 자리는 이 칸들뿐이므로, 이 칸들에서 다른 후보가 지워집니다.",
        "{t}: {u}에서 {d}의 자리는 모두 {v}에 있으므로, {v}의 나머지 칸에서 {d} 후보가 지워집니다.",
        "{t}: 축 칸에 무엇이 들어가든 두 날개 중 한 칸은 {d}입니다. 그래서 두 날개를 모두 보는 칸에서 {d} 후보가 지워집니다.",
        "{t}: 이 세 칸 중 한 칸은 반드시 {d}입니다. 그래서 세 칸을 모두 보는 칸에서 {d} 후보가 지워집니다.",
        "{t}: 이 체인의 양 끝 중 한 칸은 반드시 {d}입니다. 그래서 양 끝을 모두 보는 칸에서 {d} 후보가 지워집니다.",
        "이제 {u}에서 {d}의 자리는 여기뿐입니다.", "이제 이 칸에는 {d}만 들어갈 수 있습니다.",
        " (후보 숫자를 모두 채웠을 때)",
        "이 힌트의 어떤 기법으로도 여기서 더 나아갈 수 없습니다. 이 칸의 후보가 가장 적으니 숫자({d})를 넣어 보세요.",
        "{u}에 틀린 숫자가 있습니다.", "이 칸의 숫자({d})가 틀렸습니다.",
        // The notice that progress cannot be saved.
        "진행 상황을 저장할 수 없습니다",
        // Why saving fails.
        "저장 공간이 부족해 진행 상황을 저장할 수 없습니다",
        "저장이 허용되지 않아 진행 상황을 저장할 수 없습니다",
        "다른 창에서 열려 있어 이 창에서는 저장되지 않습니다",
        // Status line, pause and restart confirmation.
        "단계 모드 · {s} · {n}번", "랜덤 · {s}",
        "일시정지됨 · 탭하여 계속", "이 퍼즐 다시 시작",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "스도쿠 판", "{r}행 {c}열 {b}번 구역: {v}", "{n}행: {v}", "{n}열: {v}", "{n}번 구역: {v}", "{d}, 문제 숫자", "{d}, 충돌", "빈칸", "빈칸, 메모 {m}", "놓인 숫자: {v}", "{d}: {n}개", "완성! 잘하셨어요.", "숫자 먼저", "남은 숫자",
        "메뉴: {v}", "뒤로", "다시 시작", "스타일", "언어", "음악", "효과음", "메모 위치", "통계", "정보", "확인", "이전", "다음", "그림자", "숫자 크기", "격자선",
        // The hint's ladder of presses.
        "{u}에서 {d}의 자리를 살펴보세요.",
        "{u}에서 숫자 {d}의 자리를 살펴보세요.",
        "{u}의 빈칸을 살펴보세요.",
        "{u}에서 후보가 적은 칸을 살펴보세요.",
        "{u}",
        "{u}",
        "한 번 더 누르면 처음 틀린 숫자를 넣기 전으로 돌아갑니다.",
        "한 번 더 누르면 틀린 숫자를 지웁니다.",
        // Sharing, opening and the daily puzzle.
        "공유", "내 입력과 메모 포함", "문제만", "복사", "복사했습니다", "오늘의 퍼즐", "퍼즐 입력", "열기", "백업", "복원", "이 퍼즐은 해답이 없습니다",
        "이 퍼즐은 해답이 여러 개입니다", "스도쿠 퍼즐이 아닙니다", "진행 중인 게임을 바꿀까요?", "모든 진행 상황과 설정을 이 백업으로 바꿀까요?",
        "이 파일은 Tessaroo 백업이 아닙니다", "백업을 저장했습니다", "해답 없음", "해답 하나", "해답 여러 개", "시작", "사용자 퍼즐", "데일리", "연속 일수: {n}",
        "오늘 기록: {t}",
        // The ladder's later techniques.
        "스카이스크래퍼", "투스트링 카이트", "터봇 피시", "W-윙", "유니크 렉탱글", "핀드 피시", "단순 색칠", "WXYZ-윙", "ALS-XZ", "그룹 X-체인", "나이스 루프", "강제 체인", "동적 강제 체인",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t}: 이 체인의 양 끝 중 적어도 하나는 참이므로, 줄 그은 {d}을(를) 지웁니다.",
        "{t}: 첫 후보가 거짓이라고 해도 이 체인이 그것을 참으로 만들므로, 줄 그은 {d}을(를) 지웁니다.",
        "{t}: 이 칸에 어떤 숫자가 들어가도 모든 체인이 같은 결론에 이르므로, 줄 그은 {d}을(를) 지웁니다.",
        "{t}: {u}에서 {e}이(가) 어디에 들어가도 모든 체인이 같은 결론에 이르므로, 줄 그은 {d}을(를) 지웁니다.",
        "{t}: 이 칸에 {d}을(를) 넣으면 모순이 생기므로, 이 칸에서 {d}을(를) 지웁니다.",
        // Saving and restoring: each refusal with its reason.
        "저장 파일을 잠글 수 없습니다: 이 창은 저장하지 않습니다", "너무 커서 열 수 없습니다(4MB 초과)", "이 백업은 손상되었거나 불완전합니다", "백업을 저장할 수 없습니다", "읽을 수 없는 값 {n}개를 제외했습니다", "현재 진행 상황을 먼저 백업할 수 없어 아무것도 바꾸지 않았습니다",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "{n}/{m}번", "계속하기", "{v}, 잠김",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "이 칸의 메모에서 숫자 하나가 빠졌습니다.", "이 칸에는 아직 숫자({d})가 들어갈 수 있지만 메모에는 없습니다.", "한 번 더 누르면 숫자({d}) 메모를 되돌립니다.", "지금 어느 칸을 채울 수 있을까요?", " 모든 후보 숫자를 채운 판으로 보세요.", "기법 연습", "연습 · {t}", "그런 판을 찾지 못했습니다. 다시 해 보세요.", "기법", "스스로 찾음", "힌트로 배움",
        // A line about each technique.
        "빈칸이 하나 남은 줄이나 구역에 마지막 숫자를 넣습니다.", "후보가 하나만 남은 칸.", "한 줄이나 구역에서 어떤 숫자가 들어갈 곳이 하나뿐인 경우.", "구역 안의 한 숫자 후보가 한 줄에 모여 그 줄의 나머지에서 지웁니다.",
        "줄 안의 한 숫자 후보가 한 구역에 모여 그 구역의 나머지에서 지웁니다.", "같은 두 후보만 가진 한 단위의 두 칸.", "두 행에서 같은 두 열에만 있는 숫자(또는 그 반대).", "한 단위에서 같은 두 칸에만 들어가는 두 숫자.",
        "세 칸을 합쳐 후보가 세 개뿐인 한 단위의 세 칸.", "세 행과 세 열에 걸친 X-윙.", "한 단위에서 같은 세 칸에만 들어가는 세 숫자.", "한 숫자가 두 줄에 두 곳씩 있고 한쪽 끝이 맞닿은 모양.",
        "한 숫자의 행 쌍과 열 쌍이 한 구역에서 이어진 모양.", "후보가 둘인 축 칸과 세 번째 숫자를 나누는 두 날개.", "구역의 강한 링크와 줄의 강한 링크가 이어진 모양.", "축 칸에도 날개의 공통 숫자가 있는 XY-윙.",
        "같은 두 후보를 가진 두 칸이 강한 링크로 이어진 모양.", "해가 둘이 되게 하는 네 칸. 이 퍼즐의 해는 하나뿐입니다.", "한 구역에 여분의 후보(지느러미)가 있는 피시.", "한 숫자의 강한 링크를 두 색으로 칠하면 한 색이 참입니다.",
        "네 칸을 합쳐 후보가 네 개뿐인 한 단위의 네 칸.", "네 숫자를 가진 네 칸에서 공통 숫자가 어딘가에 들어가는 모양.", "네 행과 네 열에 걸친 X-윙.", "한 단위에서 같은 네 칸에만 들어가는 네 숫자.",
        "거의 잠긴 두 집합이 한쪽에만 들어갈 수 있는 숫자를 나누는 모양.", "한 숫자로 강한 링크와 약한 링크를 번갈아 잇는 체인.", "칸 묶음도 마디가 되는 X-체인.", "후보가 둘인 칸들을 잇는 체인.",
        "숫자와 칸을 넘나들며 강약 링크를 번갈아 잇는 체인.", "한 칸이나 단위의 모든 선택이 같은 결론에 이릅니다.", "도중에 찾은 싱글까지 따라가는 포싱 체인.",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t}: {u}과 {v}에서 한쪽 끝이 겹치므로 먼 끝 중 하나는 {d}입니다. 두 끝을 모두 보는 칸에서 {d} 후보를 지웁니다.",
        "{t}: {u}과 {v}의 쌍이 한 구역에서 만나므로 먼 끝 중 하나는 {d}입니다. 두 끝을 모두 보는 칸에서 {d} 후보를 지웁니다.",
        "{t}: {u}과 {v}의 두 쌍이 이어지므로 먼 끝 중 하나는 {d}입니다. 두 끝을 모두 보는 칸에서 {d} 후보를 지웁니다.",
        "{t}: {u}의 쌍 때문에 이 두 칸 중 하나는 {d}입니다. 두 칸을 모두 보는 칸에서 {d} 후보를 지웁니다.",
        "{t}: 이 칸에도 {d}만 남으면 네 모서리를 바꿔 답이 두 개가 됩니다. 이 칸에서 {d} 후보를 지웁니다.",
        "{t}: 숫자가 하나 더 있는 두 칸 중 하나는 {d}입니다. 두 칸을 모두 보는 칸에서 {d} 후보를 지웁니다.",
        "{t}: 두 칸 중 어디든 {d} 숫자가 들어가면 네 모서리를 바꿀 수 있으므로, 두 칸에서 {d} 후보를 지웁니다.",
        "{t}: {b}의 지느러미에 {d} 숫자가 들어가거나 {u}의 {d}는 모두 {v}에 있습니다. 어느 쪽이든 {b} 안 {v}의 나머지 칸에서 {d} 후보를 지웁니다.",
        "{t}: 이 체인을 따라 {d}의 자리가 번갈아 나오므로 양 끝 중 하나는 {d}입니다. 양 끝을 모두 보는 칸에서 {d} 후보를 지웁니다.",
        "{t}: 같은 색 두 칸이 서로 보므로 그 색은 틀렸습니다. 그 색의 칸에서 {d} 후보를 지웁니다.",
        "{t}: 네 칸에 숫자가 네 개뿐이고 {d}만 겹칠 수 있어 한 칸은 {d}입니다. 이들의 {d} 후보를 모두 보는 칸에서 {d} 후보를 지웁니다.",
        "{t}: 두 묶음이 함께 가진 숫자는 한쪽에만 들어가므로 한 묶음은 {d} 숫자를 가집니다. 두 묶음의 {d} 후보를 모두 보는 칸에서 {d} 후보를 지웁니다.",
        // The switch of the hint's question rung.
        "먼저 물어보기",
    }},
    // Spanish
    {{
        "Nuevo juego", "Completados", "Tiempo medio", "Tiempo mínimo",
        "1 estrella", "2 estrellas", "3 estrellas", "4 estrellas", "5 estrellas",
        "Total", "Color personalizado", "Aleatorio (¡cuidado!)", "Fondo", "Cuadrícula", "Resaltado",
        "Números dados", "Tus números", "Texto", "Menú", "Aleatorio", "Modo aleatorio", "Desliza aquí para borrar",
        "Mantén pulsado para escribir", "Empezar", "Pistas",
        "Completa 50 partidas para desbloquear el modo aleatorio",
        "¡Hola! Te saluda el equipo de Tessaroo, los desarrolladores de este juego.\r\n\r\n"
        "El sudoku nació en la Suiza del siglo XVIII. La regla es sencilla: en un tablero de 9×9, cada fila, cada "
        "columna y cada caja de 3×3 debe contener los números del 1 al 9 sin repetir ninguno.\r\n\r\n"
        "¡Que disfrutes del juego!",
        ":", "'", "\"", "Cargando", "Creando", "Creando (lento) ", "Modo estándar", "Nivel",
        // The next-step hint.
        "Último hueco", "Candidato único", "Lugar único", "Bloqueo en línea", "Bloqueo en caja", "Pareja desnuda",
        "Pareja oculta", "Trío desnudo", "Trío oculto", "Cuarteto desnudo", "Cuarteto oculto", "X-Wing", "Pez espada",
        "Medusa", "XY-Wing", "XYZ-Wing", "Cadena X", "Cadena XY", "fila {n}", "columna {n}", "caja {n}", "filas {n}",
        "columnas {n}", ", ", " y ", "{t}: a la {u} solo le queda una casilla libre, y le toca el {d}.",
        "{t}: en la {u}, el {d} solo cabe aquí.", "{t}: el {d} es el único número que cabe en esta casilla.",
        "{t}: los {d} de la {u} están en la {v}, así que el {d} se descarta del resto de la {v}.",
        "{t}: estas casillas de la {u} solo admiten {d}, así que esos números se descartan del resto de la {u}.",
        "{t}: en la {u}, los números {d} solo caben en estas casillas, así que en ellas se descartan los demás números.",
        "{t}: en las {u}, los {d} solo están en las {v}, así que el {d} se descarta del resto de las {v}.",
        "{t}: tenga lo que tenga la casilla pivote, una de las alas es {d}, así que el {d} se descarta en las casillas que ven ambas alas.",
        "{t}: una de estas tres casillas es {d}, así que el {d} se descarta en las casillas que ven las tres.",
        "{t}: uno de los extremos de esta cadena es {d}, así que el {d} se descarta en las casillas que ven ambos extremos.",
        "Ahora, en la {u}, el {d} solo cabe aquí.", "Ahora el {d} es el único número que cabe en esta casilla.",
        " (con todos los candidatos anotados)",
        "Ninguna de las técnicas de esta pista permite avanzar desde aquí; esta casilla es la que tiene menos candidatos: prueba el {d}.",
        "Hay un número equivocado en la {u}.", "Este {d} está mal.",
        // The notice that progress cannot be saved.
        "No se puede guardar el progreso",
        // Why saving fails.
        "No queda espacio: no se puede guardar el progreso",
        "El almacenamiento está bloqueado: no se puede guardar el progreso",
        "Abierto en otra ventana: esta no guarda",
        // Status line, pause and restart confirmation.
        "Estándar · {s} · Nivel {n}", "Aleatorio · {s}",
        "En pausa · toca para seguir", "Reiniciar este sudoku",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "Tablero de sudoku", "fila {r}, columna {c}, zona {b}: {v}", "fila {n}: {v}", "columna {n}: {v}", "zona {n}: {v}", "{d}, fijo", "{d}, en conflicto", "vacía", "vacía, notas {m}", "colocados: {v}", "{d}: {n}", "¡Resuelto! Bien hecho.", "Número primero", "Números restantes",
        "Menú: {v}", "Atrás", "Reiniciar", "Estilo", "Idioma", "Música", "Efectos de sonido", "Lado de las notas", "Estadísticas", "Acerca de", "Confirmar", "Anterior", "Siguiente", "Sombras", "Tamaño de los números", "Líneas de la cuadrícula",
        // The hint's ladder of presses.
        "Mira {u}: ¿dónde puede ir el {d}?",
        "Mira {u}: ¿dónde pueden ir los números {d}?",
        "Mira las casillas vacías de la {u}.",
        "Mira {u}: ¿qué casillas tienen pocos candidatos?",
        "la {u}",
        "las {u}",
        "Pulsa otra vez para volver a antes del primer número equivocado.",
        "Pulsa otra vez para borrar los números equivocados.",
        // Sharing, opening and the daily puzzle.
        "Compartir", "Con mis números y notas", "Solo el sudoku", "Copiar", "Copiado", "Sudoku del día",
        "Introducir un sudoku", "Abrir", "Copia de seguridad", "Restaurar", "Este sudoku no tiene solución",
        "Este sudoku tiene más de una solución", "Esto no es un sudoku", "¿Reemplazar la partida en curso?",
        "¿Reemplazar todo el progreso y los ajustes con esta copia?",
        "Este archivo no es una copia de seguridad de Tessaroo", "Copia de seguridad guardada", "Sin solución",
        "Una sola solución", "Más de una solución", "Jugar", "Personalizado", "Diario", "Días seguidos: {n}",
        "Tiempo de hoy: {t}",
        // The ladder's later techniques.
        "Rascacielos", "Cometa", "Pez rodaballo", "Ala W", "Rectángulo único", "Pez con aleta", "Coloreado simple", "Ala WXYZ", "ALS-XZ", "Cadena X agrupada", "Bucle", "Cadena forzada", "Cadena forzada dinámica",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t}: al menos un extremo de esta cadena es cierto, así que se descartan los {d} tachados.",
        "{t}: aunque su primer candidato fuera falso, esta cadena lo hace cierto, así que se descartan los {d} tachados.",
        "{t}: sea cual sea el número de esta casilla, todas las cadenas llegan a lo mismo, así que se descartan los {d} tachados.",
        "{t}: vaya donde vaya el {e} en la {u}, todas las cadenas llegan a lo mismo, así que se descartan los {d} tachados.",
        "{t}: un {d} en esta casilla lleva a una contradicción, así que el {d} se descarta aquí.",
        // Saving and restoring: each refusal with its reason.
        "No se puede bloquear la partida guardada: esta ventana no guarda", "Demasiado grande para abrirlo (más de 4 MB)", "Esta copia de seguridad está dañada o incompleta", "No se pudo guardar la copia de seguridad", "Valores ilegibles omitidos: {n}", "No se pudo hacer antes una copia del progreso actual, así que no se ha reemplazado nada",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "Nivel {n}/{m}", "Reanudar", "{v}, bloqueado",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "A las notas de esta casilla les falta un número.", "Esta casilla aún puede llevar el {d}, pero falta en sus notas.", "Pulsa otra vez para volver a anotar el {d}.", "¿Qué casilla puedes rellenar ahora?", " Léelo con todos los candidatos anotados.", "Practicar", "Práctica · {t}", "No ha salido ninguna posición así; inténtalo de nuevo.", "Técnicas", "Encontrada", "Enseñada",
        // A line about each technique.
        "Una fila, columna o caja con una sola casilla vacía recibe su último número.", "Una casilla a la que solo le queda un candidato.", "Un número con un solo sitio libre en una fila, columna o caja.", "Los sitios de un número en una caja están en una línea: sale del resto de la línea.",
        "Los sitios de un número en una línea están en una caja: sale del resto de la caja.", "Dos casillas de un grupo con los mismos dos candidatos.", "Un número en dos filas, solo en las mismas dos columnas (o al revés).", "Dos números que solo caben en las mismas dos casillas de un grupo.",
        "Tres casillas de un grupo que solo tienen tres números entre todas.", "Un X-wing sobre tres filas y tres columnas.", "Tres números que solo caben en las mismas tres casillas de un grupo.", "Dos líneas con dos sitios para un número, unidas por un extremo.",
        "El par de un número en una fila y el de una columna, unidos en una caja.", "Un pivote con dos candidatos y dos alas que comparten un tercero.", "El par de un número en una caja unido al par de una línea.", "Un XY-wing cuyo pivote también tiene el número común de las alas.",
        "Dos casillas con los mismos dos candidatos, unidas por un enlace fuerte.", "Cuatro casillas que darían dos soluciones; el sudoku solo tiene una.", "Un pez con algunos sitios de más en una caja.", "Los pares de un número en dos colores: uno de los colores es el cierto.",
        "Cuatro casillas de un grupo que solo tienen cuatro números entre todas.", "Cuatro casillas con cuatro números, donde el común tiene que estar.", "Un X-wing sobre cuatro filas y cuatro columnas.", "Cuatro números que solo caben en las mismas cuatro casillas de un grupo.",
        "Dos conjuntos casi bloqueados que comparten un número que solo uno puede tener.", "Una cadena de un número, con enlaces fuertes y débiles alternados.", "Un X-chain cuyos eslabones pueden ser grupos de casillas.", "Una cadena de casillas con dos candidatos cada una.",
        "Una cadena de números y casillas, con enlaces fuertes y débiles alternados.", "Cada opción de una casilla o un grupo lleva al mismo resultado.", "Cadenas forzadas que siguen los singles hallados por el camino.",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t}: la {u} y la {v} coinciden en un extremo, así que un extremo lejano es {d}: el {d} se descarta en las casillas que ven ambos.",
        "{t}: la {u} y la {v} se unen en una caja, así que un extremo lejano es {d}: el {d} se descarta en las casillas que ven ambos.",
        "{t}: las parejas de la {u} y la {v} están unidas, así que un extremo lejano es {d}: el {d} se descarta en las casillas que ven ambos.",
        "{t}: la pareja de la {u} hace que una de estas dos casillas sea {d}: el {d} se descarta en las casillas que ven ambas.",
        "{t}: si aquí también solo cupiera {d}, las esquinas podrían intercambiarse y habría dos soluciones: aquí se descartan {d}.",
        "{t}: una de las dos casillas con un número de más es {d}: el {d} se descarta en las casillas que ven ambas.",
        "{t}: un {d} en cualquiera de estas casillas dejaría intercambiar las esquinas: el {d} se descarta en ambas.",
        "{t}: o una aleta de la {b} es {d}, o los {d} de las {u} están en las {v}: el {d} se descarta en el resto de las {v} dentro de la {b}.",
        "{t}: los {d} se alternan en esta cadena, así que un extremo es {d}: el {d} se descarta en las casillas que ven ambos extremos.",
        "{t}: dos casillas del mismo color se ven, así que ese color es falso: el {d} se descarta en sus casillas.",
        "{t}: cuatro casillas, cuatro números y solo el {d} puede repetirse, así que una es {d}: el {d} se descarta en las casillas que ven todos sus {d}.",
        "{t}: el número que comparten los grupos solo cabe en uno, así que un grupo tiene el {d}: el {d} se descarta en las casillas que ven todos sus {d}.",
        // The switch of the hint's question rung.
        "Pregúntame antes",
    }},
    // French
    {{
        "Nouvelle partie", "Terminés", "Temps moyen", "Meilleur temps",
        "1 étoile", "2 étoiles", "3 étoiles", "4 étoiles", "5 étoiles",
        "Total", "Couleurs perso", "Aléatoire (attention)", "Fond d'écran", "Grille", "Surbrillance",
        "Chiffres donnés", "Vos chiffres", "Texte", "Menu", "Aléatoire", "Mode aléatoire", "Glissez ici pour effacer",
        "Appui long pour saisir", "Commencer", "Indices",
        "Terminez 50 parties pour débloquer le mode aléatoire",
        "Bonjour de la part de l'équipe Tessaroo, les développeurs de ce jeu !\r\n\r\n"
        "Le sudoku est né en Suisse au XVIIIe siècle. La règle est simple : sur une grille de 9×9, chaque ligne, "
        "chaque colonne et chaque région de 3×3 contient les chiffres de 1 à 9, sans répétition.\r\n\r\n"
        "Bon jeu !",
        ":", "'", "\"", "Chargement", "Création", "Création (lente) ", "Mode standard", "Niveau",
        // The next-step hint.
        "Dernière case", "Candidat unique", "Case unique", "Interaction région-ligne", "Interaction ligne-région",
        "Paire nue", "Paire cachée", "Triplet nu", "Triplet caché", "Quadruplet nu", "Quadruplet caché", "X-Wing",
        "Espadon", "Méduse", "XY-Wing", "XYZ-Wing", "Chaîne X", "Chaîne XY", "ligne {n}", "colonne {n}", "région {n}",
        "lignes {n}", "colonnes {n}", ", ", " et ",
        "{t} : il ne reste qu'une case vide dans la {u}, elle reçoit le {d}.",
        "{t} : dans la {u}, le {d} ne peut aller qu'ici.",
        "{t} : le {d} est le seul chiffre possible dans cette case.",
        "{t} : les {d} de la {u} sont tous dans la {v}, donc le {d} est exclu du reste de la {v}.",
        "{t} : ces cases de la {u} ne peuvent contenir que {d} ; ces chiffres sont donc exclus du reste de la {u}.",
        "{t} : dans la {u}, les chiffres {d} ne peuvent aller que dans ces cases ; les autres chiffres en sont donc exclus.",
        "{t} : dans les {u}, les {d} ne sont que dans les {v}, donc le {d} est exclu du reste des {v}.",
        "{t} : quel que soit le chiffre de la case pivot, une des ailes vaut {d} ; le {d} est donc exclu des cases qui voient les deux ailes.",
        "{t} : une de ces trois cases vaut {d} ; le {d} est donc exclu des cases qui voient les trois.",
        "{t} : une des extrémités de cette chaîne vaut {d} ; le {d} est donc exclu des cases qui voient les deux extrémités.",
        "Dans la {u}, le {d} ne peut donc aller qu'ici.",
        "Le {d} est donc le seul chiffre possible dans cette case.",
        " (avec tous les candidats notés)",
        "Aucune des techniques de cet indice ne permet d'avancer d'ici ; c'est cette case qui a le moins de candidats : essayez le {d}.",
        "Un chiffre de la {u} est faux.", "Ce {d} est faux.",
        // The notice that progress cannot be saved.
        "Sauvegarde impossible",
        // Why saving fails.
        "Plus de place : la progression ne peut pas être sauvegardée",
        "Stockage bloqué : la progression ne peut pas être sauvegardée",
        "Ouvert dans une autre fenêtre : celle-ci ne sauvegarde pas",
        // Status line, pause and restart confirmation.
        "Standard · {s} · Niveau {n}", "Aléatoire · {s}",
        "En pause · touchez pour reprendre", "Recommencer cette grille",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "Grille de sudoku", "ligne {r}, colonne {c}, zone {b} : {v}", "ligne {n} : {v}", "colonne {n} : {v}", "zone {n} : {v}", "{d}, donné", "{d}, en conflit", "vide", "vide, notes {m}", "placés : {v}", "{d} : {n}", "Résolu ! Bravo.", "Chiffre d'abord", "Chiffres restants",
        "Menu : {v}", "Retour", "Recommencer", "Style", "Langue", "Musique", "Effets sonores", "Côté des notes", "Statistiques", "À propos", "Confirmer", "Précédent", "Suivant", "Ombres", "Taille des chiffres", "Lignes de la grille",
        // The hint's ladder of presses.
        "Regardez {u} : où peut aller le {d} ?",
        "Regardez {u} : où peuvent aller les chiffres {d} ?",
        "Regardez les cases vides de la {u}.",
        "Regardez {u} : quelles cases ont peu de candidats ?",
        "la {u}",
        "les {u}",
        "Appuyez encore pour revenir avant la première erreur.",
        "Appuyez encore pour effacer les chiffres faux.",
        // Sharing, opening and the daily puzzle.
        "Partager", "Avec mes chiffres et mes notes", "Grille seule", "Copier", "Copié", "Grille du jour",
        "Saisir une grille", "Ouvrir", "Sauvegarder", "Restaurer", "Cette grille n'a pas de solution",
        "Cette grille a plusieurs solutions", "Ce n'est pas une grille de sudoku", "Remplacer la partie en cours ?",
        "Remplacer toute la progression et les réglages par cette sauvegarde ?",
        "Ce fichier n'est pas une sauvegarde de Tessaroo", "Sauvegarde enregistrée", "Aucune solution",
        "Une seule solution", "Plusieurs solutions", "Jouer", "Personnalisée", "Du jour", "Jours d'affilée : {n}",
        "Temps du jour : {t}",
        // The ladder's later techniques.
        "Gratte-ciel", "Cerf-volant", "Turbot", "Aile W", "Rectangle unique", "Poisson à nageoire", "Coloriage simple", "Aile WXYZ", "ALS-XZ", "Chaîne X groupée", "Boucle", "Chaîne forcée", "Chaîne forcée dynamique",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t} : au moins une extrémité de cette chaîne est vraie ; les {d} barrés sont donc exclus.",
        "{t} : même si son premier candidat était faux, cette chaîne le rend vrai ; les {d} barrés sont donc exclus.",
        "{t} : quel que soit le chiffre de cette case, chaque chaîne mène à la même conclusion ; les {d} barrés sont donc exclus.",
        "{t} : où que soit le {e} dans la {u}, chaque chaîne mène à la même conclusion ; les {d} barrés sont donc exclus.",
        "{t} : un {d} dans cette case mène à une contradiction ; le {d} en est donc exclu.",
        // Saving and restoring: each refusal with its reason.
        "Impossible de verrouiller la sauvegarde : cette fenêtre n'enregistre pas", "Trop volumineux pour être ouvert (plus de 4 Mo)", "Cette sauvegarde est endommagée ou incomplète", "Impossible d'enregistrer la sauvegarde", "Valeurs illisibles omises : {n}", "La progression actuelle n'a pas pu être sauvegardée d'abord ; rien n'a été remplacé",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "Niveau {n}/{m}", "Reprendre", "{v}, verrouillé",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "Il manque un chiffre dans les notes de cette case.", "Cette case peut encore recevoir le {d}, mais il n'est plus dans ses notes.", "Appuyez encore pour remettre le {d} dans les notes.", "Quelle case pouvez-vous remplir maintenant ?", " À lire avec tous les candidats notés.", "S'entraîner", "Entraînement · {t}", "Aucune position de ce type n'est apparue ; réessayez.", "Techniques", "Trouvée", "Apprise",
        // A line about each technique.
        "Une ligne, colonne ou région avec une seule case vide reçoit son dernier chiffre.", "Une case à laquelle il ne reste qu'un candidat.", "Un chiffre qui n'a plus qu'une place dans une ligne, colonne ou région.", "Les places d'un chiffre dans une région sont sur une ligne : il quitte le reste de la ligne.",
        "Les places d'un chiffre sur une ligne sont dans une région : il quitte le reste de la région.", "Deux cases d'un groupe avec les deux mêmes candidats.", "Un chiffre sur deux lignes, aux deux mêmes colonnes seulement (ou l'inverse).", "Deux chiffres qui ne vont que dans les deux mêmes cases d'un groupe.",
        "Trois cases d'un groupe qui n'ont que trois chiffres à elles toutes.", "Un X-wing sur trois lignes et trois colonnes.", "Trois chiffres qui ne vont que dans les trois mêmes cases d'un groupe.", "Deux lignes où un chiffre a deux places chacune, alignées à un bout.",
        "La paire d'un chiffre sur une ligne et celle d'une colonne, reliées dans une région.", "Un pivot à deux candidats et deux ailes qui en partagent un troisième.", "La paire d'un chiffre dans une région reliée à celle d'une ligne.", "Un XY-wing dont le pivot porte aussi le chiffre commun des ailes.",
        "Deux cases aux deux mêmes candidats, reliées par un lien fort.", "Quatre cases qui donneraient deux solutions ; la grille n'en a qu'une.", "Un poisson avec quelques places en plus dans une région.", "Les paires d'un chiffre en deux couleurs : l'une des couleurs est la bonne.",
        "Quatre cases d'un groupe qui n'ont que quatre chiffres à elles toutes.", "Quatre cases à quatre chiffres, où le chiffre commun doit se trouver.", "Un X-wing sur quatre lignes et quatre colonnes.", "Quatre chiffres qui ne vont que dans les quatre mêmes cases d'un groupe.",
        "Deux ensembles presque bloqués partageant un chiffre qu'un seul peut porter.", "Une chaîne d'un chiffre, liens forts et faibles en alternance.", "Une X-chain dont les maillons peuvent être des groupes de cases.", "Une chaîne de cases à deux candidats chacune.",
        "Une chaîne de chiffres et de cases, liens forts et faibles en alternance.", "Chaque choix d'une case ou d'un groupe mène au même résultat.", "Des chaînes forcées qui suivent les singletons trouvés en chemin.",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t} : la {u} et la {v} partagent un bout, donc un bout éloigné vaut {d} ; le {d} est exclu des cases qui voient les deux.",
        "{t} : la {u} et la {v} se rejoignent dans une région, donc un bout éloigné vaut {d} ; le {d} est exclu des cases qui voient les deux.",
        "{t} : les paires de la {u} et de la {v} sont reliées, donc un bout éloigné vaut {d} ; le {d} est exclu des cases qui voient les deux.",
        "{t} : la paire de la {u} fait que l'une de ces deux cases vaut {d} ; le {d} est exclu des cases qui voient les deux.",
        "{t} : si cette case n'admettait aussi que {d}, les coins pourraient s'échanger et il y aurait deux solutions ; on en exclut donc {d}.",
        "{t} : l'une des deux cases à un chiffre de plus vaut {d} ; le {d} est exclu des cases qui voient les deux.",
        "{t} : un {d} dans l'une de ces cases permettrait d'échanger les coins ; le {d} est exclu des deux.",
        "{t} : soit un aileron de la {b} vaut {d}, soit les {d} des {u} sont dans les {v} ; le {d} est exclu du reste des {v} dans la {b}.",
        "{t} : les {d} alternent le long de cette chaîne, donc un bout vaut {d} ; le {d} est exclu des cases qui voient les deux bouts.",
        "{t} : deux cases de même couleur se voient, donc cette couleur est fausse ; le {d} est exclu de ses cases.",
        "{t} : quatre cases, quatre chiffres, et seul le {d} peut se répéter, donc l'une vaut {d} ; le {d} est exclu des cases qui voient tous leurs {d}.",
        "{t} : le chiffre commun aux groupes ne va que dans l'un, donc un groupe contient le {d} ; le {d} est exclu des cases qui voient tous leurs {d}.",
        // The switch of the hint's question rung.
        "Demander avant",
    }},
    // Portuguese
    {{
        "Novo jogo", "Concluídos", "Tempo médio", "Menor tempo",
        "1 estrela", "2 estrelas", "3 estrelas", "4 estrelas", "5 estrelas",
        "Total", "Cor personalizada", "Aleatório (cuidado)", "Papel de parede", "Grade", "Destaque",
        "Números dados", "Seus números", "Texto", "Menu", "Aleatório", "Modo aleatório", "Deslize aqui para apagar",
        "Toque longo para inserir", "Iniciar", "Dicas",
        "Conclua 50 jogos para desbloquear o modo aleatório",
        "Olá! A equipe Tessaroo, que desenvolveu este jogo, cumprimenta você.\r\n\r\n"
        "O sudoku nasceu na Suíça do século XVIII. A regra é simples: num tabuleiro de 9×9, cada linha, cada coluna "
        "e cada região de 3×3 deve ter os números de 1 a 9, sem repetição.\r\n\r\n"
        "Bom jogo!",
        ":", "'", "\"", "Carregando", "Criando", "Criando (lento) ", "Modo padrão", "Nível",
        // The next-step hint.
        "Última casa", "Candidato único", "Lugar único", "Bloqueio na linha", "Bloqueio na região", "Par nu",
        "Par oculto", "Trio nu", "Trio oculto", "Quarteto nu", "Quarteto oculto", "X-Wing", "Peixe-espada",
        "Água-viva", "XY-Wing", "XYZ-Wing", "Cadeia X", "Cadeia XY", "linha {n}", "coluna {n}", "região {n}",
        "linhas {n}", "colunas {n}", ", ", " e ", "{t}: só resta uma casa vazia na {u}, e ela recebe o {d}.",
        "{t}: na {u}, o {d} só cabe aqui.", "{t}: o {d} é o único número que cabe nesta casa.",
        "{t}: os {d} da {u} estão todos na {v}, então o {d} é descartado no resto da {v}.",
        "{t}: estas casas da {u} só aceitam {d}, então esses números são descartados no resto da {u}.",
        "{t}: na {u}, os números {d} só cabem nestas casas, então os outros números são descartados delas.",
        "{t}: nas {u}, os {d} estão só nas {v}, então o {d} é descartado no resto das {v}.",
        "{t}: seja qual for o número da casa pivô, uma das asas é {d}, então o {d} é descartado nas casas que veem as duas asas.",
        "{t}: uma destas três casas é {d}, então o {d} é descartado nas casas que veem as três.",
        "{t}: uma das pontas desta cadeia é {d}, então o {d} é descartado nas casas que veem as duas pontas.",
        "Agora, na {u}, o {d} só cabe aqui.", "Agora o {d} é o único número que cabe nesta casa.",
        " (com todos os candidatos anotados)",
        "Nenhuma das técnicas desta dica avança a partir daqui; esta casa é a que tem menos candidatos: experimente o {d}.",
        "Há um número errado na {u}.", "Este {d} está errado.",
        // The notice that progress cannot be saved.
        "O progresso não pode ser salvo",
        // Why saving fails.
        "Sem espaço: o progresso não pode ser salvo",
        "Armazenamento bloqueado: o progresso não pode ser salvo",
        "Aberto em outra janela: esta não salva o progresso",
        // Status line, pause and restart confirmation.
        "Padrão · {s} · Nível {n}", "Aleatório · {s}",
        "Em pausa · toque para continuar", "Reiniciar este sudoku",
        // Play for every player: the board read aloud, digit-first input, digits left.
        "Tabuleiro de sudoku", "linha {r}, coluna {c}, zona {b}: {v}", "linha {n}: {v}", "coluna {n}: {v}", "zona {n}: {v}", "{d}, fixo", "{d}, em conflito", "vazia", "vazia, notas {m}", "colocados: {v}", "{d}: {n}", "Resolvido! Muito bem.", "Número primeiro", "Números restantes",
        "Menu: {v}", "Voltar", "Recomeçar", "Estilo", "Idioma", "Música", "Efeitos sonoros", "Lado das notas", "Estatísticas", "Sobre", "Confirmar", "Anterior", "Próximo", "Sombras", "Tamanho dos números", "Linhas da grade",
        // The hint's ladder of presses.
        "Olhe {u}: onde o {d} pode ficar?",
        "Olhe {u}: onde os números {d} podem ficar?",
        "Olhe as casas vazias da {u}.",
        "Olhe {u}: quais casas têm poucos candidatos?",
        "a {u}",
        "as {u}",
        "Toque de novo para voltar a antes do primeiro número errado.",
        "Toque de novo para apagar os números errados.",
        // Sharing, opening and the daily puzzle.
        "Compartilhar", "Com meus números e anotações", "Só o jogo", "Copiar", "Copiado", "Desafio do dia",
        "Digitar um jogo", "Abrir", "Fazer backup", "Restaurar", "Este jogo não tem solução",
        "Este jogo tem mais de uma solução", "Isto não é um sudoku", "Substituir o jogo em andamento?",
        "Substituir todo o progresso e as configurações por este backup?",
        "Este arquivo não é um backup do Tessaroo", "Backup salvo", "Sem solução", "Uma única solução",
        "Mais de uma solução", "Jogar", "Personalizado", "Do dia", "Dias seguidos: {n}", "Tempo de hoje: {t}",
        // The ladder's later techniques.
        "Arranha-céu", "Pipa", "Peixe-turbot", "Asa W", "Retângulo único", "Peixe com barbatana", "Coloração simples", "Asa WXYZ", "ALS-XZ", "Cadeia X agrupada", "Laço", "Cadeia forçada", "Cadeia forçada dinâmica",
        // Why a nice loop or a forcing chain removes what it strikes.
        "{t}: pelo menos uma ponta desta cadeia é verdadeira, então os {d} riscados são descartados.",
        "{t}: mesmo que o primeiro candidato fosse falso, esta cadeia o torna verdadeiro, então os {d} riscados são descartados.",
        "{t}: seja qual for o número desta casa, todas as cadeias chegam à mesma conclusão, então os {d} riscados são descartados.",
        "{t}: onde quer que fique o {e} na {u}, todas as cadeias chegam à mesma conclusão, então os {d} riscados são descartados.",
        "{t}: um {d} nesta casa leva a uma contradição, então o {d} é descartado aqui.",
        // Saving and restoring: each refusal with its reason.
        "Não foi possível bloquear o jogo salvo: esta janela não salva", "Grande demais para abrir (mais de 4 MB)", "Este backup está danificado ou incompleto", "Não foi possível salvar o backup", "Valores ilegíveis deixados de fora: {n}", "Não foi possível fazer antes um backup do progresso atual, então nada foi substituído",
        // The puzzle stepper, the pause cover and a locked button as the page names them.
        "Nível {n}/{m}", "Retomar", "{v}, bloqueado",
        // The hint reads the player's marks, asks for the cell; practice by technique; the record.
        "Falta um número nas anotações desta casa.", "Esta casa ainda pode receber o {d}, mas ele não está nas anotações.", "Toque de novo para anotar o {d} outra vez.", "Qual casa você pode preencher agora?", " Leia com todos os candidatos anotados.", "Praticar", "Prática · {t}", "Nenhuma posição assim apareceu; tente de novo.", "Técnicas", "Achada", "Ensinada",
        // A line about each technique.
        "Uma linha, coluna ou região com uma só casa vazia recebe o último número.", "Uma casa com um só candidato restante.", "Um número com um só lugar livre numa linha, coluna ou região.", "Os lugares de um número numa região estão numa linha: ele sai do resto da linha.",
        "Os lugares de um número numa linha estão numa região: ele sai do resto da região.", "Duas casas de um grupo com os mesmos dois candidatos.", "Um número em duas linhas, só nas mesmas duas colunas (ou ao contrário).", "Dois números que só cabem nas mesmas duas casas de um grupo.",
        "Três casas de um grupo que, juntas, só têm três números.", "Um X-wing em três linhas e três colunas.", "Três números que só cabem nas mesmas três casas de um grupo.", "Duas linhas com dois lugares para um número, unidas numa ponta.",
        "O par de um número numa linha e o de uma coluna, unidos numa região.", "Um pivô com dois candidatos e duas asas que dividem um terceiro.", "O par de um número numa região unido ao par de uma linha.", "Um XY-wing cujo pivô também tem o número comum das asas.",
        "Duas casas com os mesmos dois candidatos, unidas por um elo forte.", "Quatro casas que dariam duas soluções; o jogo só tem uma.", "Um peixe com alguns lugares a mais numa região.", "Os pares de um número em duas cores: uma das cores é a certa.",
        "Quatro casas de um grupo que, juntas, só têm quatro números.", "Quatro casas com quatro números, onde o número comum tem de estar.", "Um X-wing em quatro linhas e quatro colunas.", "Quatro números que só cabem nas mesmas quatro casas de um grupo.",
        "Dois conjuntos quase travados que dividem um número que só um pode ter.", "Uma cadeia de um número, com elos fortes e fracos alternados.", "Uma X-chain cujos elos podem ser grupos de casas.", "Uma cadeia de casas com dois candidatos cada.",
        "Uma cadeia de números e casas, com elos fortes e fracos alternados.", "Toda escolha numa casa ou num grupo leva ao mesmo resultado.", "Cadeias forçadas que seguem os singles achados no caminho.",
        // Why each of the ladder's pattern rungs removes what it does.
        "{t}: a {u} e a {v} compartilham uma ponta, então uma ponta distante é {d}: o {d} é descartado nas casas que veem as duas.",
        "{t}: a {u} e a {v} se encontram numa região, então uma ponta distante é {d}: o {d} é descartado nas casas que veem as duas.",
        "{t}: os pares da {u} e da {v} estão ligados, então uma ponta distante é {d}: o {d} é descartado nas casas que veem as duas.",
        "{t}: o par da {u} faz uma destas duas casas ser {d}: o {d} é descartado nas casas que veem as duas.",
        "{t}: se aqui também só coubesse {d}, os cantos poderiam ser trocados e haveria duas soluções: aqui são descartados {d}.",
        "{t}: uma das duas casas com um número a mais é {d}: o {d} é descartado nas casas que veem as duas.",
        "{t}: um {d} em qualquer destas casas deixaria trocar os cantos: o {d} é descartado nas duas.",
        "{t}: ou uma barbatana da {b} é {d}, ou os {d} das {u} estão nas {v}: o {d} é descartado no resto das {v} dentro da {b}.",
        "{t}: os {d} se alternam nesta cadeia, então uma ponta é {d}: o {d} é descartado nas casas que veem as duas pontas.",
        "{t}: duas casas da mesma cor se veem, então essa cor está errada: o {d} é descartado nas suas casas.",
        "{t}: quatro casas, quatro números e só o {d} pode se repetir, então uma é {d}: o {d} é descartado nas casas que veem todos os seus {d}.",
        "{t}: o número comum aos grupos só cabe num deles, então um grupo tem o {d}: o {d} é descartado nas casas que veem todos os seus {d}.",
        // The switch of the hint's question rung.
        "Perguntar antes",
    }},
}};

// Names are in the order of the rows of UIText, so one language number serves both: index 3 is 日本語
// here and the Japanese row there. Each name is written in its own language, so it can be
// recognised by a player who cannot read the language now chosen. Adding or moving a language
// means changing both tables alike. The array size comes from LanguageCount: a name too many fails
// to compile, but one too few compiles without an error and leaves the last name empty.
const std::array<std::string, UITextDefine::LanguageCount> UITextDefine::LanguageName = {
    "简体中文", "English", "繁體中文", "日本語", "한국어", "Español", "Français", "Português",
};

}  // namespace tess

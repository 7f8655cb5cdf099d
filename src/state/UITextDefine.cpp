#include "state/UITextDefine.h"

namespace tess {

// Rows: SimpleChinese, English, TraditionalChinese, Japanese, Korean, Spanish,
// French, Portuguese. Several entries are odd on purpose and must stay as they
// are (English index names, "口一卜中", "オフ", the Korean CreatingSlow without
// a trailing space).
const UITextDefine::Table UITextDefine::UIText = {{
    // SimpleChinese
    {{
        "新的 游戏", "已完成", "平均时长", "最快时长",
        "1星", "2星", "3星", "4星", "5星",
        "总计", "自定 颜色", "随机 (慎点)", "背景", "宫格", "高亮", "数字1", "数字2", "文本", "菜单", "随机",
        "随机模式:", "划至此处清除", "可以长按输入哦", "开    始", "辅助", "完成任意50关解锁随机模式",
        "你好，我们是 Tessaroo 团队，感谢你玩 Tessaroo 数独。\r\n\r\n"
        "数独起源于18世纪的瑞士。规则很简单：在9×9的盘面上，让每一行、每一列和每一个3×3宫都填入1到9，不能重复。\r\n\r\n"
        "新手可以从1星和2星开始；高手可以挑战3星及以上的关卡。\r\n\r\n"
        "本游戏没有内购，没有广告，也不需要任何付费。\r\n\r\n"
        "有任何想法或建议，欢迎在应用商店的评论里告诉我们。",
        "时", "分", "秒", "加载中", "算法生成数独中", "算法生成数独中 (生成慢) ", "关卡模式", "关",
        "无法保存游戏进度",
    }},
    // English
    {{
        "New Game", "CompletedCount", "AverageTime", "ShortestTime",
        "Star1", "Star2", "Star3", "Star4", "Star5",
        "Total", "CustomColor", "Random", "Wallpaper", "SudokuMap", "HighLight", "Num1", "Num2", "Text", "Menu",
        "Random", "GenerateMode", "Slide here to clear", "Long press to input", "Start", "Hint",
        "Complete 50 games to unlock random mode",
        "Hello from the Tessaroo team, the developers of this game!\r\n\r\n"
        "Sudoku comes from eighteenth-century Switzerland. The rule is simple: on a 9×9 board, fill every row, "
        "every column and every 3×3 zone with the digits 1 to 9, each exactly once.\r\n\r\n"
        "Have a good game!",
        ":", "'", "\"", "Loading", "Creating", "Creating (Slow) ", "StandardMode", "Level",
        "Progress can't be saved",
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
        "時", "分", "秒", "載入中", "演演算法生成數獨中", "演算法產生數獨中 （產生慢） ", "關卡模式", "關",
        "無法儲存遊戲進度",
    }},
    // Japanese
    {{
        "新しいゲーム", "クリア数", "平均時間", "最短時間",
        "1つ星", "2つ星", "3つ星", "4つ星", "5つ星",
        "合計", "カスタム カラー", "ランダム (注意)", "背景", "マス目", "ハイライト", "数字1", "数字2", "テキスト",
        "メニュー", "ランダム", "ランダム モード", "ここまでスライドして消去", "長押しで入力できます", "かいし",
        "ヒント", "50ステージクリアでランダムモード解放",
        "数独は18世紀のスイスで生まれました。ルールは簡単です。9×9の盤面で、どの行、どの列、どの3×3のブロックにも"
        "1から9の数字を一つずつ入れてください。\r\n\r\n"
        "楽しいゲームを！　Tessaroo チームより",
        "時", "分", "秒", "口一卜中", "数独を生成中", "数独を生成中(生成が遅い) ", "レベル モード", "オフ",
        "進行状況を保存できません",
    }},
    // Korean
    {{
        "새 게임", "완료", "평균시간", "가장빠르고긴시간.",
        "1성", "2성", "3성", "4성", "5성",
        "합계", "사용자 색상", "랜덤 (주의)", "배경", "격자", "하이라이트", "숫자1", "숫자2", "텍스트", "메뉴", "랜덤",
        "랜덤모드", "여기로 밀어서 지우기", "길게 눌러 입력하세요", "게임 시작", "도움",
        "50판을 완료하면 랜덤모드가 열립니다",
        "안녕하세요, 이 게임을 만든 Tessaroo 팀입니다!\r\n\r\n"
        "스도쿠는 18세기 스위스에서 시작되었습니다. 규칙은 간단합니다. 9×9 판의 모든 가로줄, 세로줄, 3×3 구역에 "
        "1부터 9까지의 숫자를 한 번씩만 넣으세요.\r\n\r\n"
        "즐거운 게임 되세요!",
        "시", "분", "초", "로드중", "알고리즘생성중", "계산법생성중(생성이느리다)", "관문모드", "관문",
        "진행 상황을 저장할 수 없습니다",
    }},
    // Spanish
    {{
        "Nuevo juego", "Completados", "Tiempo medio", "Tiempo mínimo",
        "Estrella1", "Estrella2", "Estrella3", "Estrella4", "Estrella5",
        "Total", "Color personalizado", "Aleatorio (¡cuidado!)", "Fondo", "Cuadrícula", "Resaltado", "Número1",
        "Número2", "Texto", "Menú", "Aleatorio", "Modo aleatorio", "Desliza aquí para borrar",
        "Mantén pulsado para escribir", "Empieza", "ayudar",
        "Completa 50 partidas para desbloquear el modo aleatorio",
        "¡Hola! Te saluda el equipo de Tessaroo, los desarrolladores de este juego.\r\n\r\n"
        "El sudoku nació en la Suiza del siglo XVIII. La regla es sencilla: en un tablero de 9×9, cada fila, cada "
        "columna y cada zona de 3×3 debe contener los números del 1 al 9 sin repetir ninguno.\r\n\r\n"
        "¡Que disfrutes del juego!",
        ":", "'", "\"", "Carga", "Crear", "Creación (lenta) ", "Modo estándar", "Nivel",
        "No se puede guardar el progreso",
    }},
    // French
    {{
        "New game", "Terminés", "Temps moyen", "Meilleur temps",
        "Étoile1", "Étoile2", "Étoile3", "Étoile4", "Étoile5",
        "Total", "Couleurs perso", "Aléatoire (attention)", "Fond d'écran", "Grille", "Surbrillance", "Chiffre1",
        "Chiffre2", "Texte", "Menu", "Aléatoire", "Mode aléatoire", "Glissez ici pour effacer",
        "Appui long pour saisir", "commencer", "AUX",
        "Terminez 50 parties pour débloquer le mode aléatoire",
        "Bonjour de la part de l'équipe Tessaroo, les développeurs de ce jeu !\r\n\r\n"
        "Le sudoku est né en Suisse au XVIIIe siècle. La règle est simple : sur une grille de 9×9, chaque ligne, "
        "chaque colonne et chaque zone de 3×3 contient les chiffres de 1 à 9, sans répétition.\r\n\r\n"
        "Bon jeu !",
        ":", "'", "\"", "Chargement", "Créer", "Création (Lente) ", "Standard Mode", "Niveau",
        "Sauvegarde impossible",
    }},
    // Portuguese
    {{
        "Novo jogo", "Concluídos", "Tempo médio", "Menor tempo",
        "Estrela1", "Estrela2", "Estrela3", "Estrela4", "Estrela5",
        "Total", "Cor personalizada", "Aleatório (cuidado)", "Papel de parede", "Grade", "Destaque", "Número1",
        "Número2", "Texto", "Menu", "Aleatório", "Modo Aleatório", "Deslize aqui para apagar",
        "Toque longo para inserir", "iniciativa", "Ajuda",
        "Conclua 50 jogos para desbloquear o modo aleatório",
        "Olá! A equipe Tessaroo, que desenvolveu este jogo, cumprimenta você.\r\n\r\n"
        "O sudoku nasceu na Suíça do século XVIII. A regra é simples: num tabuleiro de 9×9, cada linha, cada coluna "
        "e cada zona de 3×3 deve ter os números de 1 a 9, sem repetição.\r\n\r\n"
        "Bom jogo!",
        ":", "'", "\"", "Carregamento", "Criação", "Criação (Lenta) ", "Modo Padrão", "Nível",
        "O progresso não pode ser salvo",
    }},
}};

}  // namespace tess

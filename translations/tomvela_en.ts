<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AdmittancePage</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>使用・理由</source>
        <translation>Used or why not</translation>
    </message>
    <message>
        <source>チェックを外した温度は Arrhenius の直線から外します</source>
        <translation>An unticked temperature is left out of the Arrhenius line</translation>
    </message>
    <message>
        <source>auto: 各掃引の Re Z の最小値 (Rs の上限)。空欄: 補正なし。数値: その Rs [Ω] を除きます</source>
        <translation>auto: the smallest Re Z of each sweep (an upper bound of Rs). Empty: no correction. A number: that Rs [Ω] is removed</translation>
    </message>
    <message>
        <source>直列抵抗 Rs [Ω]</source>
        <translation>Series resistance Rs [Ω]</translation>
    </message>
    <message>
        <source>使った温度 [K]</source>
        <translation>Temperatures used [K]</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>used</translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>測定データを開く(&amp;O)…</source>
        <translation>&amp;Open Measured Data…</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>選んだ曲線を削除(&amp;D)</source>
        <translation>&amp;Delete Selected Curves</translation>
    </message>
    <message>
        <source>すべての曲線を選択(&amp;A)</source>
        <translation>Select &amp;All Curves</translation>
    </message>
    <message>
        <source>N には εs と S が必要です</source>
        <translation>εs and S needed for N</translation>
    </message>
    <message>
        <source>N には εs が必要です</source>
        <translation>εs needed for N</translation>
    </message>
    <message>
        <source>N には S が必要です</source>
        <translation>S needed for N</translation>
    </message>
    <message>
        <source>メインウィンドウの値: %1</source>
        <translation>From the main window: %1</translation>
    </message>
    <message>
        <source>材料から選ぶ…</source>
        <translation>Choose a material…</translation>
    </message>
    <message>
        <source>選んだ材料の比誘電率を、選択したすべての曲線の εs にします</source>
        <translation>Sets εs of every selected curve to the chosen material's relative permittivity</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>解析を保存(&amp;S)…</source>
        <translation>&amp;Save Analysis…</translation>
    </message>
    <message>
        <source>解析を開く(&amp;A)…</source>
        <translation>Open &amp;Analysis…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>N 軸を対数に</source>
        <translation>Logarithmic N axis</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>掃引</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>範囲 [V]</source>
        <translation>Range [V]</translation>
    </message>
    <message>
        <source>点数</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>警告・エラー</source>
        <translation>Warnings, errors</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>コマンドライン</source>
        <translation>command line</translation>
    </message>
    <message>
        <source>メインウィンドウ</source>
        <translation>main window</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>typed</translation>
    </message>
    <message>
        <source> (自動)</source>
        <translation> (automatic)</translation>
    </message>
    <message>
        <source>測定データの解析</source>
        <translation>Measured Data Analysis</translation>
    </message>
    <message>
        <source>測定データを開く…</source>
        <translation>Open Measured Data…</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>自動範囲</source>
        <translation>Automatic Range</translation>
    </message>
    <message>
        <source>モデルに反映</source>
        <translation>Apply to Model</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>CSV で保存…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>比誘電率 εs</source>
        <translation>Relative permittivity εs</translation>
    </message>
    <message>
        <source>電極面積 S [mm²]</source>
        <translation>Electrode area S [mm²]</translation>
    </message>
    <message>
        <source>S の相対不確かさ</source>
        <translation>Relative σ of S</translation>
    </message>
    <message>
        <source>εs の相対不確かさ</source>
        <translation>Relative σ of εs</translation>
    </message>
    <message>
        <source>0 以上 1 未満の相対値 (0.05 は 5 %)。空欄はなし</source>
        <translation>A fraction, 0 &lt;= f &lt; 1 (0.05 is 5 %). Empty: none</translation>
    </message>
    <message>
        <source>温度 T [K]</source>
        <translation>Temperature T [K]</translation>
    </message>
    <message>
        <source>範囲 from [V]</source>
        <translation>Range from [V]</translation>
    </message>
    <message>
        <source>範囲 to [V]</source>
        <translation>Range to [V]</translation>
    </message>
    <message>
        <source>値の出所</source>
        <translation>Values from</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>ドーピングの型</source>
        <translation>Doping type</translation>
    </message>
    <message>
        <source>N(W) の点数</source>
        <translation>N(W) window [points]</translation>
    </message>
    <message>
        <source>使ったバイアスの向き</source>
        <translation>Bias convention used</translation>
    </message>
    <message>
        <source>容量のモデル</source>
        <translation>Capacitance model</translation>
    </message>
    <message>
        <source>直列抵抗 Rs [Ω]</source>
        <translation>Series resistance Rs [Ω]</translation>
    </message>
    <message>
        <source>使った容量</source>
        <translation>Capacitance used</translation>
    </message>
    <message>
        <source>± は最小二乗の標準誤差 (統計的な σ) です。傾斜した接合や雑音のない曲線では直線からのずれを表し、点数の平方根に反比例して小さくなるので、ドーピングの不確かさではありません</source>
        <translation>± is the least-squares standard error (the statistical σ). On a graded junction or a noise-free curve it measures the lack of fit and shrinks as one over the square root of the points, so it is not an uncertainty of the doping</translation>
    </message>
    <message>
        <source>電極面積の相対不確かさ f による N の誤差 2 f N (一次の近似、N ∝ 1/(εs S²)。tomvela --area-sigma)</source>
        <translation>Error of N from the relative uncertainty f of the electrode area, 2 f N (first order, N ∝ 1/(εs S²); tomvela --area-sigma)</translation>
    </message>
    <message>
        <source>比誘電率の相対不確かさ f による N の誤差 f N (一次の近似、N ∝ 1/(εs S²)。tomvela --eps-sigma)</source>
        <translation>Error of N from the relative uncertainty f of the permittivity, f N (first order, N ∝ 1/(εs S²); tomvela --eps-sigma)</translation>
    </message>
    <message>
        <source>当てはめ範囲の空乏層幅: N はこの深さにわたる平均です</source>
        <translation>Depletion width of the fit range: N is an average over this depth</translation>
    </message>
    <message>
        <source>当てはめ範囲の N(W) の最小と最大: 深さによる系統的な変化で、標準誤差ではありません。σ と二乗和しないで下さい</source>
        <translation>Smallest and largest N(W) over the fit range: a systematic change with depth, not a standard error. Do not add it to σ in quadrature</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>--profile-window には 3 以上の奇数を指定して下さい: %1</source>
        <translation>--profile-window needs an odd number of points, 3 or more: %1</translation>
    </message>
    <message>
        <source>N(W) の傾きを求める点の数 (3 以上の奇数。両端の点は片側の当てはめ) (--analyze)</source>
        <translation>Points in each N(W) slope (odd, 3 or more; the end points use a one-sided fit) (--analyze)</translation>
    </message>
    <message>
        <source>%1 を指定して下さい</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>%1 が測定ファイルを指しています: %2</source>
        <translation>%1 names a measured file, which it would overwrite: %2</translation>
    </message>
    <message>
        <source>%1 と %2 が同じファイルを指しています: %3</source>
        <translation>%1 and %2 name the same file: %3</translation>
    </message>
    <message>
        <source>%1 は %2 と同じファイルのため 1 度だけ解析します</source>
        <translation>%1 is the same file as %2 and is analysed once</translation>
    </message>
    <message>
        <source>--json と %1 がどちらも標準出力に書こうとしています</source>
        <translation>--json and %1 both write to standard output</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>データファイル</source>
        <translation>DATAFILE</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>ドナー密度 Nd (--open がないときは必須)</source>
        <translation>Donor density Nd (required without --open)</translation>
    </message>
    <message>
        <source>半導体の比誘電率 εs (--open がないときは必須)</source>
        <translation>Relative permittivity of the semiconductor εs (required without --open)</translation>
    </message>
    <message>
        <source>拡散電位 Vd (--open がないときは必須)</source>
        <translation>Diffusion potential Vd (required without --open)</translation>
    </message>
    <message>
        <source>電極面積 S (--open がないときは必須)</source>
        <translation>Electrode area S (required without --open)</translation>
    </message>
    <message>
        <source>測定開始電圧</source>
        <translation>Sweep start voltage</translation>
    </message>
    <message>
        <source>測定終了電圧 (拡散電位以下)</source>
        <translation>Sweep end voltage (at most the diffusion potential)</translation>
    </message>
    <message>
        <source>増分値</source>
        <translation>Sweep step</translation>
    </message>
    <message>
        <source>C-V 特性のデータファイルの保存先 (- は標準出力)</source>
        <translation>Where to save the C-V data file (- is standard output)</translation>
    </message>
    <message>
        <source>1/C^2-V 特性のデータファイルの保存先 (- は標準出力)</source>
        <translation>Where to save the 1/C^2-V data file (- is standard output)</translation>
    </message>
    <message>
        <source>C-V 特性のグラフの画像の保存先 (- は標準出力)</source>
        <translation>Where to save the picture of the C-V chart (- is standard output)</translation>
    </message>
    <message>
        <source>1/C^2-V 特性のグラフの画像の保存先 (- は標準出力)</source>
        <translation>Where to save the picture of the 1/C^2-V chart (- is standard output)</translation>
    </message>
    <message>
        <source>保存したデータファイルを開き、その値で計算し直す</source>
        <translation>Open a saved data file and calculate again with its values</translation>
    </message>
    <message>
        <source>表示の言語</source>
        <translation>Language of the messages</translation>
    </message>
    <message>
        <source>ロケール (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) による</source>
        <translation>from the locale (LC_ALL, LC_MESSAGES, LANG, LANGUAGE)</translation>
    </message>
    <message>
        <source>この説明を表示して終了する</source>
        <translation>Show this help and exit</translation>
    </message>
    <message>
        <source>バージョンを表示して終了する</source>
        <translation>Show the version and exit</translation>
    </message>
    <message>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <source>単位: %1</source>
        <translation>unit: %1</translation>
    </message>
    <message>
        <source>既定値: %1</source>
        <translation>default: %1</translation>
    </message>
    <message>
        <source>例: %1</source>
        <translation>example: %1</translation>
    </message>
    <message>
        <source>ショットキー接合素子の C-V 特性と 1/C^2-V 特性を計算し、データファイルとグラフの画像に保存します。</source>
        <translation>Calculates the C-V and 1/C^2-V characteristics of a Schottky junction and saves them as data files and chart pictures.</translation>
    </message>
    <message>
        <source>オプション:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>PNG の画像の大きさ (インチか、ピクセル)</source>
        <translation>size of a PNG picture (inches or pixels)</translation>
    </message>
    <message>
        <source>PNG の画像の解像度</source>
        <translation>resolution of a PNG picture</translation>
    </message>
    <message>
        <source>標準出力 (-) に書く画像の形式。ファイルの形式は名前の拡張子 (.png .svg .pdf .csv、ほかはビットマップ) による</source>
        <translation>format of a picture written to standard output (-); a file's format follows its name's extension (.png .svg .pdf .csv, any other a bitmap)</translation>
    </message>
    <message>
        <source>--dpi には 1 インチあたりのピクセル数を指定して下さい (例: 300)</source>
        <translation>--dpi takes a number of pixels per inch, such as 300</translation>
    </message>
    <message>
        <source>--picture-size には WxHin か WxHpx を指定して下さい (例: 3x2in, 900x600px)</source>
        <translation>--picture-size takes WxHin or WxHpx, such as 3x2in or 900x600px</translation>
    </message>
    <message>
        <source>--picture-size と --dpi: %1</source>
        <translation>--picture-size and --dpi: %1</translation>
    </message>
    <message>
        <source>--picture-format には bmp, png, svg, pdf, csv のいずれかを指定して下さい</source>
        <translation>--picture-format takes bmp, png, svg, pdf or csv</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--analyze には 1 つ以上のファイルを指定して下さい</source>
        <translation>--analyze needs at least one file</translation>
    </message>
    <message>
        <source>解析ウィンドウで保存した解析を開き、曲線ごとに保存した設定で解析する (--analyze。測定ファイルと曲線の設定のオプションは指定しない)</source>
        <translation>Open an analysis saved in the analysis window and analyse each curve with its saved settings (--analyze; give no measured files and none of the options of a curve&apos;s settings)</translation>
    </message>
    <message>
        <source>--project と測定ファイルは一緒に指定できません</source>
        <translation>--project and measured files cannot be given together</translation>
    </message>
    <message>
        <source>--project の曲線の設定は解析ファイルにあります: %1 は指定できません</source>
        <translation>The curves&apos; settings of --project are in the analysis file: %1 cannot be given</translation>
    </message>
    <message>
        <source>ファイル...</source>
        <translation>FILE...</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>見出しから探す</source>
        <translation>found from the header</translation>
    </message>
    <message>
        <source>測定した C-V データのファイルを解析する (このプログラムのデータファイル、区切り文字のテキスト、パラメーターアナライザーの CSV)</source>
        <translation>Analyse measured C-V data files (this program's data files, delimited text, parameter-analyser CSV)</translation>
    </message>
    <message>
        <source>熱補正 kT/q に使う温度 (--analyze)</source>
        <translation>Temperature for the thermal correction kT/q (--analyze)</translation>
    </message>
    <message>
        <source>ファイルの値、なければ補正なし</source>
        <translation>the file's value, else no correction</translation>
    </message>
    <message>
        <source>当てはめ範囲の下端の電圧 (--analyze)</source>
        <translation>Low end of the fit range (--analyze)</translation>
    </message>
    <message>
        <source>当てはめ範囲の上端の電圧 (--analyze)</source>
        <translation>High end of the fit range (--analyze)</translation>
    </message>
    <message>
        <source>電圧の列の見出し名 (--analyze)</source>
        <translation>Header name of the voltage column (--analyze)</translation>
    </message>
    <message>
        <source>容量の列の見出し名 (--analyze)</source>
        <translation>Header name of the capacitance column (--analyze)</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>容量の列の単位 (--analyze)。F, pF, nF, uF, F/cm2, nF/cm2 など</source>
        <translation>Unit of the capacitance column (--analyze): F, pF, nF, uF, F/cm2, nF/cm2 and the like</translation>
    </message>
    <message>
        <source>見出しの単位、なければ F</source>
        <translation>the header's unit, else F</translation>
    </message>
    <message>
        <source>測定ファイルの電圧の向き: forward-positive (順方向が正) か reverse-positive (逆方向が正) (--analyze)</source>
        <translation>Sign of the file&apos;s voltage: forward-positive (forward bias positive) or reverse-positive (reverse bias positive) (--analyze)</translation>
    </message>
    <message>
        <source>1/C^2 の傾きの符号から判定</source>
        <translation>from the sign of the 1/C^2 slope</translation>
    </message>
    <message>
        <source>半導体の伝導型: n (ドナー密度 N_D) か p (アクセプター密度 N_A) (--analyze)</source>
        <translation>Conduction type of the semiconductor: n (donor density N_D) or p (acceptor density N_A) (--analyze)</translation>
    </message>
    <message>
        <source>ドーピング密度 (伝導型を示さない)</source>
        <translation>doping density (no type named)</translation>
    </message>
    <message>
        <source>%1 の値が正しくありません: %2 (%3 のどちらかを指定して下さい)</source>
        <translation>invalid value for %1: %2 (give one of %3)</translation>
    </message>
    <message>
        <source>有効状態密度 Nc。障壁高さ φB も求める (--analyze)</source>
        <translation>Effective density of states Nc; adds the barrier height (--analyze)</translation>
    </message>
    <message>
        <source>ドーピング分布 N(W) の CSV の保存先 (- は標準出力) (--analyze)</source>
        <translation>Where to save the doping profile N(W) as CSV (- is standard output) (--analyze)</translation>
    </message>
    <message>
        <source>曲線ごとの結果の CSV の保存先 (- は標準出力) (--analyze)</source>
        <translation>Where to save the results, one CSV row per curve (- is standard output) (--analyze)</translation>
    </message>
    <message>
        <source>解析の報告を JSON で出力する。続けてファイル名を書くとそのファイルに保存し、標準出力には文章の報告を書く (- は標準出力) (--analyze, --admittance)</source>
        <translation>Print the analysis report as JSON. A file name after it saves the JSON there and prints the text report (- is standard output) (--analyze, --admittance)</translation>
    </message>
    <message>
        <source>--analyze では --eps に材料名も指定できます (大文字と小文字は区別しません。室温の静的な比誘電率と、拡散電位 Vbi の上限とする 300 K のバンドギャップ Eg):</source>
        <translation>With --analyze, --eps also takes a material name (in any case; static relative permittivity at room temperature, and the band gap Eg at 300 K that bounds the built-in potential Vbi):</translation>
    </message>
    <message>
        <source>出典: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>使い方: tomvela-cli --nd %1 --eps %1 --vd %1 --area %1 [オプション]
       tomvela-cli --open %2 [オプション]
       tomvela-cli --analyze %3 [オプション]
       tomvela-cli --help | --version
</source>
        <translation>usage: tomvela-cli --nd %1 --eps %1 --vd %1 --area %1 [options]
       tomvela-cli --open %2 [options]
       tomvela-cli --analyze %3 [options]
       tomvela-cli --help | --version
</translation>
    </message>
    <message>
        <source>--plot の名前の拡張子は .png, .svg, .pdf のいずれかにして下さい: %1</source>
        <translation>The name for --plot must end in .png, .svg or .pdf: %1</translation>
    </message>
    <message>
        <source>曲線を温度か周波数の順に並べた系列を報告に加える (温度なら Vbi(T) の直線、周波数なら N の分散の確認)。値のないファイルは警告して外す (--analyze)</source>
        <translation>Add the curves ordered by temperature or frequency to the report as a series (for temperature the Vbi(T) line, for frequency a check of N's dispersion); a file without the value is left out with a warning (--analyze)</translation>
    </message>
    <message>
        <source>解析の図 (1/C^2-V の測定点と当てはめ、N(W)、--series があれば系列のグラフ、--admittance があればその図をその下に) の保存先。形式は拡張子 (.png .svg .pdf) による。大きさは --picture-size と --dpi (SVG と PDF にも) (--analyze)</source>
        <translation>Where to save the figure of the analysis (1/C^2-V points and fits, N(W), with --series the series chart, and with --admittance its plots under them); the format follows the extension (.png .svg .pdf), the size --picture-size and --dpi (SVG and PDF too) (--analyze)</translation>
    </message>
    <message>
        <source>電極面積の相対不確かさ f (0 以上 1 未満)。面積による N の誤差 2 f N を加える (--analyze)</source>
        <translation>Relative uncertainty f of the electrode area (0 &lt;= f &lt; 1); adds the error of N from the area, 2 f N (--analyze)</translation>
    </message>
    <message>
        <source>面積の誤差を含めない</source>
        <translation>no error from the area</translation>
    </message>
    <message>
        <source>解析する容量のモデル: parallel (並列 Cp) か series (直列 Cs)。Cp-G, Cp-Rp, Cs-Rs, Cp-D, Cs-D, |Z|-θ, Z′-Z″ の列から厳密に換算する (--analyze)</source>
        <translation>Capacitance model analysed: parallel (Cp) or series (Cs), converted exactly from the columns Cp-G, Cp-Rp, Cs-Rs, Cp-D, Cs-D, |Z|-theta or Z'-Z'' (--analyze)</translation>
    </message>
    <message>
        <source>parallel (Cs だけのファイルは Cs)</source>
        <translation>parallel (Cs for a file with Cs alone)</translation>
    </message>
    <message>
        <source>測定周波数。ファイルの周波数の列と見出しより優先する (--analyze)</source>
        <translation>Measurement frequency; wins over the file's frequency column and header (--analyze)</translation>
    </message>
    <message>
        <source>ファイルの周波数の列、なければ見出しの値</source>
        <translation>the file's frequency column, else its header's value</translation>
    </message>
    <message>
        <source>数値|auto</source>
        <translation>NUMBER|auto</translation>
    </message>
    <message>
        <source>当てはめの前に測定した並列アドミタンスから取り除く直列抵抗。auto はデータが許す最大 (掃引の Re Z の最小、Rs の上限)。測定点の Re Z を超える Rs と --model series との組み合わせは拒む (--analyze)</source>
        <translation>Series resistance removed from the measured parallel admittance before the fit; auto: the largest the data allow (the smallest Re Z of the sweep, an upper bound on Rs). An Rs above Re Z at a point, or with --model series, is refused (--analyze)</translation>
    </message>
    <message>
        <source>補正しない</source>
        <translation>no correction</translation>
    </message>
    <message>
        <source>%1 には 0 以上 1 未満の数を指定して下さい: %2</source>
        <translation>%1 needs a number at least 0 and less than 1: %2</translation>
    </message>
    <message>
        <source>比誘電率の相対不確かさ f (0 以上 1 未満)。比誘電率による N の誤差 f N を加える (--analyze)</source>
        <translation>Relative uncertainty f of the permittivity (0 &lt;= f &lt; 1); adds the error of N from the permittivity, f N (--analyze)</translation>
    </message>
    <message>
        <source>比誘電率の誤差を含めない</source>
        <translation>no error from the permittivity</translation>
    </message>
    <message>
        <source>C-f (容量と周波数) の測定ファイルをアドミタンス分光で解析する: 温度ごとの変曲周波数 f0、Arrhenius の直線の Ea と ξ0、εs と面積と Vbi があれば欠陥スペクトル。--analyze と一緒なら C-V の温度系列を f0 と照らす</source>
        <translation>Analyse measured C-f (capacitance against frequency) files by admittance spectroscopy: the inflection frequency f0 at each temperature, Ea and the prefactor xi0 of the Arrhenius line, and the defect spectrum when the permittivity, the area and Vbi are known. With --analyze, the C-V temperature series is checked against f0</translation>
    </message>
    <message>
        <source>Arrhenius の直線に使う温度の範囲 (--admittance)</source>
        <translation>Temperatures the Arrhenius line takes (--admittance)</translation>
    </message>
    <message>
        <source>すべての温度</source>
        <translation>all temperatures</translation>
    </message>
    <message>
        <source>欠陥スペクトルに使う拡散電位 Vbi (--admittance)</source>
        <translation>Built-in potential Vbi for the defect spectrum (--admittance)</translation>
    </message>
    <message>
        <source>一緒に解析した C-V の最も高い温度の Vbi</source>
        <translation>Vbi of the C-V file at the highest temperature analysed with it</translation>
    </message>
    <message>
        <source>Vbi(T) の直線に使う行: unflagged (Vbi を外挿していない行) か all (外挿した行も。報告にそう記す) (--series temperature)</source>
        <translation>Rows the Vbi(T) line takes: unflagged (rows whose Vbi is not extrapolated) or all (those too, and the report says so) (--series temperature)</translation>
    </message>
    <message>
        <source>--temperatures には 下限:上限 を K で指定して下さい: %1</source>
        <translation>--temperatures takes LOW:HIGH in K: %1</translation>
    </message>
    <message>
        <source>--json の保存先の名前の拡張子は .json にして下さい: %1</source>
        <translation>The file after --json must end in .json: %1</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>… ほか %1 件</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>ドナー密度が正しくありません</source>
        <translation>The donor density is not valid</translation>
    </message>
    <message>
        <source>半導体の比誘電率が正しくありません</source>
        <translation>The relative permittivity of the semiconductor is not valid</translation>
    </message>
    <message>
        <source>拡散電位が正しくありません</source>
        <translation>The diffusion potential is not valid</translation>
    </message>
    <message>
        <source>拡散電位が測定終了電圧よりも低いため計算できません。</source>
        <translation>Cannot calculate: the diffusion potential is lower than the sweep end voltage.</translation>
    </message>
    <message>
        <source>電極面積が範囲外です (測定した容量と合わせると 1/C^2 が有限の正の数になりません)</source>
        <translation>The electrode area is out of range (with the measured capacitances, 1/C^2 is not a finite positive number)</translation>
    </message>
    <message>
        <source>電極面積が正しくありません</source>
        <translation>The electrode area is not valid</translation>
    </message>
    <message>
        <source>描画したい特性を選んで下さい</source>
        <translation>Choose the characteristics to plot</translation>
    </message>
    <message>
        <source>測定開始電圧が正しくありません</source>
        <translation>The sweep start voltage is not valid</translation>
    </message>
    <message>
        <source>測定終了電圧が正しくありません</source>
        <translation>The sweep end voltage is not valid</translation>
    </message>
    <message>
        <source>増分値が正しくありません</source>
        <translation>The sweep step is not valid</translation>
    </message>
    <message>
        <source>変化電圧の設定が正しくありません</source>
        <translation>The sweep voltage settings are not valid</translation>
    </message>
    <message>
        <source>測定点の数が多すぎます</source>
        <translation>Too many sweep points</translation>
    </message>
    <message>
        <source>容量を計算できない測定点があるため、そこで計算を打ち切りました</source>
        <translation>The calculation stopped at a point where the capacitance cannot be calculated</translation>
    </message>
    <message>
        <source>1/C^2 を計算できない測定点があるため、そこで計算を打ち切りました</source>
        <translation>The calculation stopped at a point where 1/C^2 cannot be calculated</translation>
    </message>
    <message>
        <source>増分値が小さすぎて測定電圧が増えないため、そこで計算を打ち切りました</source>
        <translation>The calculation stopped where the step is too small to raise the voltage</translation>
    </message>
    <message>
        <source>メモリが足りないため処理できませんでした。それまでの結果はそのままです</source>
        <translation>Not enough memory to do this. The earlier results are kept as they were</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした。</source>
        <translation>Could not open the file.</translation>
    </message>
    <message>
        <source>'%1' は浮動小数点数ではありません</source>
        <translation>'%1' is not a valid floating point value</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>ストリームへの書き込みエラー</source>
        <translation>Stream write error</translation>
    </message>
    <message>
        <source>ファイル %1 を読み出すプログラムがないため書き込めません</source>
        <translation>Cannot write file %1: no program is reading it</translation>
    </message>
    <message>
        <source>ファイル %1 は通常のファイルではないため保存できません</source>
        <translation>Cannot save file %1: it is not a regular file</translation>
    </message>
    <message>
        <source>Shift-JIS (CP932) への変換を利用できません</source>
        <translation>Conversion to Shift-JIS (CP932) is not available</translation>
    </message>
    <message>
        <source>Shift-JIS (CP932) に変換できない文字があります: %1</source>
        <translation>Text has characters Shift-JIS (CP932) cannot hold: %1</translation>
    </message>
    <message>
        <source>この tomvela-cli は画像の保存に対応していません</source>
        <translation>This tomvela-cli cannot save pictures</translation>
    </message>
    <message>
        <source>解像度は 10～4800 dpi にして下さい</source>
        <translation>the resolution must be 10 to 4800 dpi</translation>
    </message>
    <message>
        <source>画像の各辺は 16～10000 ピクセルにして下さい</source>
        <translation>each side of the picture must be 16 to 10000 pixels</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>ファイル %1 が見つかりません</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>ファイル %1 はフォルダーです</source>
        <translation>File %1 is a folder</translation>
    </message>
    <message>
        <source>ファイル %1 は通常のファイルではないため読み込めません</source>
        <translation>Cannot read file %1: not a regular file</translation>
    </message>
    <message>
        <source>ファイル %1 を読み込む権限がありません</source>
        <translation>No permission to read file %1</translation>
    </message>
    <message>
        <source>ファイル %1 を読み込めません</source>
        <translation>Cannot read file %1</translation>
    </message>
    <message>
        <source>%1 は Tomvela の解析ファイルではありません</source>
        <translation>%1 is not a Tomvela analysis file</translation>
    </message>
    <message>
        <source>%1 はこのプログラムより新しい版 (%2) の解析ファイルです</source>
        <translation>%1 is an analysis file of a newer version (%2) than this program reads</translation>
    </message>
    <message>
        <source>ファイル %1 は解析を保存した後に変わっているため開きませんでした</source>
        <translation>File %1 has changed since the analysis was saved: not opened</translation>
    </message>
    <message>
        <source>ファイル %1 に掃引 %2 がありません</source>
        <translation>File %1 has no sweep %2</translation>
    </message>
    <message>
        <source>ファイル %1 は空です</source>
        <translation>File %1 is empty</translation>
    </message>
    <message>
        <source>ファイル %1 は NUL 文字を含むため読み込めません (BOM のない UTF-16 か、テキストではないファイルです)</source>
        <translation>File %1 cannot be read: it holds NUL characters (UTF-16 without a byte order mark, or not a text file)</translation>
    </message>
    <message>
        <source>ファイル %1 の %2 行目が長すぎます</source>
        <translation>Line %2 of file %1 is too long</translation>
    </message>
    <message>
        <source>ファイル %1 に数値の行がありません</source>
        <translation>File %1 has no rows of numbers</translation>
    </message>
    <message>
        <source>ファイル %1 に容量の列が見つかりません (見つかった列: %2)</source>
        <translation>No capacitance column in file %1 (columns found: %2)</translation>
    </message>
    <message>
        <source>ファイル %1 に電圧の列が見つかりません (見つかった列: %2)</source>
        <translation>No voltage column in file %1 (columns found: %2)</translation>
    </message>
    <message>
        <source>ファイル %1 に列 '%2' がありません (見つかった列: %3)</source>
        <translation>File %1 has no column '%2' (columns found: %3)</translation>
    </message>
    <message>
        <source>ファイル %1: 容量の単位 '%2' が分かりません</source>
        <translation>File %1: unknown capacitance unit '%2'</translation>
    </message>
    <message>
        <source>ファイル %1: 電圧の単位 '%2' が分かりません</source>
        <translation>File %1: unknown voltage unit '%2'</translation>
    </message>
    <message>
        <source>ファイル %1 に使える測定点がありません (容量が 0 以下か数値でない行: %2 行)</source>
        <translation>File %1 has no usable points (rows with a capacitance of 0 or less, or not a number: %2)</translation>
    </message>
    <message>
        <source>%1 を使用 (%2 もあります)</source>
        <translation>Using %1 (the file also has %2)</translation>
    </message>
    <message>
        <source>1 列目</source>
        <translation>column 1</translation>
    </message>
    <message>
        <source>2 列目</source>
        <translation>column 2</translation>
    </message>
    <message>
        <source>見出しがないため 1 列目を電圧、2 列目を容量としました</source>
        <translation>No header: column 1 taken as the voltage, column 2 as the capacitance</translation>
    </message>
    <message>
        <source>容量の単位は指定の %1 を使用</source>
        <translation>Capacitance unit: %1 as given</translation>
    </message>
    <message>
        <source>容量の単位は指定の %1 を使用 (見出しでは %2)</source>
        <translation>Capacitance unit: %1 as given (the header says %2)</translation>
    </message>
    <message>
        <source>1/C^2 の値を C = 1/√(1/C^2) に換算</source>
        <translation>1/C^2 values converted to C = 1/√(1/C^2)</translation>
    </message>
    <message>
        <source>スイープ %1 は使える測定点がないため除外</source>
        <translation>Sweep %1 left out: no usable points</translation>
    </message>
    <message>
        <source>DutParameter の Temp は単位が分からないため温度に使いませんでした</source>
        <translation>DutParameter Temp not used as the temperature: its unit is unknown</translation>
    </message>
    <message>
        <source>面積の単位が分からないため使いませんでした: %1</source>
        <translation>Area not used, its unit is unknown: %1</translation>
    </message>
    <message>
        <source>温度の単位が分からないため使いませんでした: %1</source>
        <translation>Temperature not used, its unit is unknown: %1</translation>
    </message>
    <message>
        <source>範囲内の測定点が 3 点未満のため直線を当てはめられません</source>
        <translation>Cannot fit a line: fewer than 3 points in the range</translation>
    </message>
    <message>
        <source>範囲内の電圧がすべて等しいため直線を当てはめられません</source>
        <translation>Cannot fit a line: all voltages in the range are equal</translation>
    </message>
    <message>
        <source>指定した電圧範囲に測定点がありません</source>
        <translation>No points in the given voltage range</translation>
    </message>
    <message>
        <source>1/C^2 が電圧によって変化しないためドナー密度を求められません</source>
        <translation>Cannot find the donor density: 1/C^2 does not change with the voltage</translation>
    </message>
    <message>
        <source>容量が正の有限値である測定点がありません</source>
        <translation>No point has a positive, finite capacitance</translation>
    </message>
    <message>
        <source>比誘電率がわかりません (--eps で数値か材料名を指定して下さい)</source>
        <translation>The relative permittivity is unknown (give a number or a material name with --eps)</translation>
    </message>
    <message>
        <source>電極面積がわかりません (--area で mm^2 単位で指定して下さい)</source>
        <translation>The electrode area is unknown (give it in mm^2 with --area)</translation>
    </message>
    <message>
        <source>結果が有限の数になりません</source>
        <translation>The result is not a finite number</translation>
    </message>
    <message>
        <source>比誘電率が正しくありません</source>
        <translation>The relative permittivity is not valid</translation>
    </message>
    <message>
        <source>温度が正しくありません</source>
        <translation>The temperature is not valid</translation>
    </message>
    <message>
        <source>N(W) の窓の点数は 3 以上の奇数にして下さい</source>
        <translation>The N(W) window must be an odd number of points, 3 or more</translation>
    </message>
    <message>
        <source>有効状態密度 Nc が正しくありません</source>
        <translation>The effective density of states Nc is not valid</translation>
    </message>
    <message>
        <source>電圧範囲が正しくありません</source>
        <translation>The voltage range is not valid</translation>
    </message>
    <message>
        <source>電圧切片より手前に測定点が 3 点以上ないため範囲を自動で選べません</source>
        <translation>Cannot choose the range automatically: fewer than 3 points below the voltage intercept</translation>
    </message>
    <message>
        <source>ファイル %1: %2</source>
        <translation>File %1: %2</translation>
    </message>
    <message>
        <source>ファイル %1 (掃引 %2): %3</source>
        <translation>File %1 (sweep %2): %3</translation>
    </message>
    <message>
        <source>範囲内の測定点が 5 点未満です</source>
        <translation>Fewer than 5 points in the range</translation>
    </message>
    <message>
        <source>決定係数 R^2 が 0.99 未満です</source>
        <translation>The coefficient of determination R^2 is below 0.99</translation>
    </message>
    <message>
        <source>ドナー密度が 1e19 cm^-3 を超えています (縮退のため空乏近似が成り立ちません)</source>
        <translation>The donor density exceeds 1e19 cm^-3 (degenerate: the depletion approximation does not hold)</translation>
    </message>
    <message>
        <source>当てはめた範囲の最も浅い空乏層幅がデバイ長の 3 倍より小さいです</source>
        <translation>The shallowest depletion width of the fit range is less than 3 Debye lengths</translation>
    </message>
    <message>
        <source>範囲内で N(W) が 10% を超えて変化しています (ドーピングが一様でなく、直線の当てはめは意味を持ちません)</source>
        <translation>N(W) changes by more than 10% over the range (the doping is not uniform, so the straight-line fit is not meaningful)</translation>
    </message>
    <message>
        <source>範囲内に損失係数 |D| が 0.1 を超える測定点があります (D は並列コンダクタンス G から。直列と並列のモデルの容量は 1 + D^2 倍違い (D 0.1 で 1%、0.3 で 9%)、C は回路モデルによります)</source>
        <translation>Points in the range have a dissipation factor |D| above 0.1 (D from the parallel conductance G). The series and parallel models' capacitances differ by the factor 1 + D^2 (1% at D 0.1, 9% at 0.3), so C depends on the circuit model</translation>
    </message>
    <message>
        <source>範囲内に損失係数 |D| が 0.1 を超える測定点があります (D は直列抵抗を補正した後に残る並列コンダクタンス G から。直列と並列のモデルの容量は 1 + D^2 倍違い (D 0.1 で 1%、0.3 で 9%)、C は回路モデルによります)</source>
        <translation>Points in the range have a dissipation factor |D| above 0.1 (D from the parallel conductance G left after removing the series resistance). The series and parallel models' capacitances differ by the factor 1 + D^2 (1% at D 0.1, 9% at 0.3), so C depends on the circuit model</translation>
    </message>
    <message>
        <source>範囲内に損失係数 |D| が 0.1 を超える測定点があります (D は直列抵抗 (Rs の列かインピーダンスの実部) から。直列と並列のモデルの容量は 1 + D^2 倍違い (D 0.1 で 1%、0.3 で 9%)、C は回路モデルによります)</source>
        <translation>Points in the range have a dissipation factor |D| above 0.1 (D from the series resistance: an Rs column or the impedance's real part). The series and parallel models' capacitances differ by the factor 1 + D^2 (1% at D 0.1, 9% at 0.3), so C depends on the circuit model</translation>
    </message>
    <message>
        <source>範囲内に損失係数 |D| が 0.1 を超える測定点があります (D はファイルの D の列から。直列と並列のモデルの容量は 1 + D^2 倍違い (D 0.1 で 1%、0.3 で 9%)、C は回路モデルによります)</source>
        <translation>Points in the range have a dissipation factor |D| above 0.1 (D from the file's D column). The series and parallel models' capacitances differ by the factor 1 + D^2 (1% at D 0.1, 9% at 0.3), so C depends on the circuit model</translation>
    </message>
    <message>
        <source>範囲内にコンダクタンスが負 (D &lt; 0) の測定点があります (受動素子のコンダクタンスは負になりません。測定か、損失の列の読み方か、直列抵抗の補正が誤っています)</source>
        <translation>Points in the range have a negative conductance (D &lt; 0): a passive device has none, so the measurement, the reading of the loss column or the series-resistance correction is wrong</translation>
    </message>
    <message>
        <source>測定周波数がわからないため損失 (G, Rp) を D に換算できず、D が 0.1 を超えないかを確かめていません (--frequency で周波数を指定して下さい)</source>
        <translation>The measurement's frequency is unknown, so the loss (G, Rp) cannot be turned into D and D was not checked against 0.1 (give the frequency with --frequency)</translation>
    </message>
    <message>
        <source>容量が 0 以下か有限でない行を読み飛ばしました</source>
        <translation>Skipped rows whose capacitance is 0 or less, or not finite</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>比誘電率 εs</source>
        <translation>Relative permittivity εs</translation>
    </message>
    <message>
        <source>電極面積 S</source>
        <translation>Electrode area S</translation>
    </message>
    <message>
        <source>温度 T</source>
        <translation>Temperature T</translation>
    </message>
    <message>
        <source>オプションから</source>
        <translation>from option</translation>
    </message>
    <message>
        <source>ファイルから</source>
        <translation>from file</translation>
    </message>
    <message>
        <source>%1 材料の値</source>
        <translation>value for %1</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>不要 (単位面積あたりの容量)</source>
        <translation>not needed (capacitance per unit area)</translation>
    </message>
    <message>
        <source>%1 点</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 〜 %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>掃引 %1 (%2, %3)</source>
        <translation>Sweep %1 (%2, %3)</translation>
    </message>
    <message>
        <source>当てはめ範囲</source>
        <translation>Fit range</translation>
    </message>
    <message>
        <source>指定された範囲</source>
        <translation>given range</translation>
    </message>
    <message>
        <source>自動: 電圧切片より手前で、N(W) の最大が最小の 1.1 倍以内に収まる 5 点以上の最も広い範囲 (同じ点数なら N(W) の変化の小さい方、さらに同じなら低い電圧の方)</source>
        <translation>automatic: the widest range of 5 or more points below the voltage intercept where the largest N(W) is within 1.1 times the smallest (for equal points, the one where N(W) changes less; then the lower voltages)</translation>
    </message>
    <message>
        <source>自動: N(W) の最大が最小の 1.1 倍以内に収まる 5 点以上の範囲がないため、電圧切片より手前の全点</source>
        <translation>automatic: all points below the voltage intercept, as no range of 5 or more points keeps the largest N(W) within 1.1 times the smallest</translation>
    </message>
    <message>
        <source>傾き d(1/C^2)/dV</source>
        <translation>Slope d(1/C^2)/dV</translation>
    </message>
    <message>
        <source>ドナー密度 N_D</source>
        <translation>Donor density N_D</translation>
    </message>
    <message>
        <source>アクセプター密度 N_A</source>
        <translation>Acceptor density N_A</translation>
    </message>
    <message>
        <source>ドーピング密度 N</source>
        <translation>Doping density N</translation>
    </message>
    <message>
        <source>バイアスの向き</source>
        <translation>Bias convention</translation>
    </message>
    <message>
        <source>順方向が正 (forward-positive)</source>
        <translation>forward bias positive (forward-positive)</translation>
    </message>
    <message>
        <source>逆方向が正 (reverse-positive)</source>
        <translation>reverse bias positive (reverse-positive)</translation>
    </message>
    <message>
        <source>1/C^2 の傾きの符号から判定</source>
        <translation>found from the sign of the 1/C^2 slope</translation>
    </message>
    <message>
        <source>拡散電位は当てはめ範囲から電圧切片まで直線を延ばした値ですが、その間の N(W) が当てはめた N から 10% を超えて離れているか、Vbi が 0 以下か材料のバンドギャップを超えています (Vbi の代わりに N(W) を報告するか、電圧切片に近い浅い範囲を選んで下さい)</source>
        <translation>Vbi is the fitted line extended from the range to the voltage intercept, but N(W) in between leaves the fitted N by more than 10%, or Vbi is 0 or less or above the material&apos;s band gap (report N(W) instead of Vbi, or choose a shallower range nearer the intercept)</translation>
    </message>
    <message>
        <source>電圧切片 V0</source>
        <translation>Voltage intercept V0</translation>
    </message>
    <message>
        <source>拡散電位 Vbi</source>
        <translation>Built-in potential Vbi</translation>
    </message>
    <message>
        <source>温度が不明なため熱補正 kT/q なし</source>
        <translation>no thermal correction kT/q: the temperature is unknown</translation>
    </message>
    <message>
        <source>障壁高さ φB</source>
        <translation>Barrier height φB</translation>
    </message>
    <message>
        <source>温度が不明なため障壁高さは求めません</source>
        <translation>not computed: the temperature is unknown</translation>
    </message>
    <message>
        <source>決定係数 R^2</source>
        <translation>Coefficient of determination R^2</translation>
    </message>
    <message>
        <source>隣り合う 5 点 (端では内側の 5 点) の電圧に対する 1/C^2 の最小二乗直線の傾きから</source>
        <translation>from the slope of the least-squares line of 1/C^2 against the voltage over 5 neighbouring points (at the ends, the 5 innermost)</translation>
    </message>
    <message>
        <source>当てはめ範囲の N(W)</source>
        <translation>N(W) over the fit range</translation>
    </message>
    <message>
        <source>当てはめ範囲の空乏層幅 W</source>
        <translation>Depletion width W over the fit range</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>注記</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>同じ電圧の測定点を平均して 1 点にしました</source>
        <translation>Points at the same voltage averaged into one</translation>
    </message>
    <message>
        <source>ファイルのモデル</source>
        <translation>Model in the file</translation>
    </message>
    <message>
        <source>測定点 %1 点</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>ショットキー接合素子のC-V特性</source>
        <translation>C-V characteristic of the Schottky junction device</translation>
    </message>
    <message>
        <source>ショットキー接合素子の1/C^2-V特性</source>
        <translation>1/C^2-V characteristic of the Schottky junction device</translation>
    </message>
    <message>
        <source>比誘電率がわかりません (εs を入力して下さい)</source>
        <translation>The relative permittivity is unknown (type εs)</translation>
    </message>
    <message>
        <source>電極面積がわかりません (S を mm^2 単位で入力して下さい)</source>
        <translation>The electrode area is unknown (type S in mm^2)</translation>
    </message>
    <message>
        <source>自動 (1/C^2 の傾きの符号から)</source>
        <translation>Automatic (from the sign of the 1/C^2 slope)</translation>
    </message>
    <message>
        <source>ファイルのまま (Cs だけの列は直列、ほかは並列)</source>
        <translation>As the file says (series for a Cs column alone, else parallel)</translation>
    </message>
    <message>
        <source>選択による</source>
        <translation>as chosen</translation>
    </message>
    <message>
        <source>n 型 (ドナー N_D)</source>
        <translation>n type (donors N_D)</translation>
    </message>
    <message>
        <source>p 型 (アクセプター N_A)</source>
        <translation>p type (acceptors N_A)</translation>
    </message>
    <message>
        <source>ファイル %1 は温度がわからないため系列から外しました</source>
        <translation>File %1 gives no temperature and is left out of the series</translation>
    </message>
    <message>
        <source>ファイル %1 は周波数がわからないため系列から外しました</source>
        <translation>File %1 gives no frequency and is left out of the series</translation>
    </message>
    <message>
        <source>ファイル %1 の掃引 %2 は T か Vbi が桁外れのため Vbi(T) の直線から外しました</source>
        <translation>File %1, sweep %2: T or Vbi is out of all proportion, so it is left out of the Vbi(T) line</translation>
    </message>
    <message>
        <source>N が %2 と %3 の間で %1 % 異なります</source>
        <translation>N differs by %1 % between %2 and %3</translation>
    </message>
    <message>
        <source>温度の系列</source>
        <translation>Temperature series</translation>
    </message>
    <message>
        <source>周波数の系列</source>
        <translation>Frequency series</translation>
    </message>
    <message>
        <source>%1 掃引 %2</source>
        <translation>%1 sweep %2</translation>
    </message>
    <message>
        <source>Vbi の温度係数 dVbi/dT</source>
        <translation>Temperature coefficient of Vbi dVbi/dT</translation>
    </message>
    <message>
        <source>0 K に外挿した Vbi</source>
        <translation>Vbi extrapolated to 0 K</translation>
    </message>
    <message>
        <source>Vbi を外挿していない行が 3 行未満か温度がすべて等しいため求めません</source>
        <translation>Not found: fewer than 3 rows whose Vbi is not extrapolated, or all at one temperature</translation>
    </message>
    <message>
        <source>Vbi を外挿していない %1 行の最小二乗直線から</source>
        <translation>from the least-squares line of the %1 rows whose Vbi is not extrapolated</translation>
    </message>
    <message>
        <source>電極面積の相対不確かさは 0 以上 1 未満にして下さい</source>
        <translation>The relative uncertainty of the area must be at least 0 and less than 1</translation>
    </message>
    <message>
        <source>N の統計的な標準誤差 (当てはめ)</source>
        <translation>Statistical standard error of N (fit)</translation>
    </message>
    <message>
        <source>電極面積の不確かさによる N の誤差</source>
        <translation>Uncertainty of N from the area</translation>
    </message>
    <message>
        <source>2 × %1 × N</source>
        <translation>2 × %1 × N</translation>
    </message>
    <message>
        <source>なし (面積の相対不確かさが指定されていません)</source>
        <translation>none (no relative uncertainty of the area given)</translation>
    </message>
    <message>
        <source>なし (単位面積あたりの容量のため面積によりません)</source>
        <translation>none (the capacitance is per unit area, so N does not depend on the area)</translation>
    </message>
    <message>
        <source>ドーピング密度が 1e19 cm^-3 を超えています (縮退のため空乏近似が成り立ちません)</source>
        <translation>The doping density exceeds 1e19 cm^-3 (degenerate: the depletion approximation does not hold)</translation>
    </message>
    <message>
        <source>アクセプター密度が 1e19 cm^-3 を超えています (縮退のため空乏近似が成り立ちません)</source>
        <translation>The acceptor density exceeds 1e19 cm^-3 (degenerate: the depletion approximation does not hold)</translation>
    </message>
    <message>
        <source>測定周波数がわかりません (--frequency で Hz 単位で指定して下さい)</source>
        <translation>The measurement frequency is unknown (give it in Hz with --frequency)</translation>
    </message>
    <message>
        <source>測定周波数が正しくありません</source>
        <translation>Invalid measurement frequency</translation>
    </message>
    <message>
        <source>直列抵抗 Rs が正しくありません</source>
        <translation>Invalid series resistance Rs</translation>
    </message>
    <message>
        <source>直列抵抗 Rs %1 Ω が測定点の Re Z の最小 %2 Ω を超えるため、補正したコンダクタンスが負になります (エネルギーを出す素子になります)。データが許す Rs は %2 Ω 以下です</source>
        <translation>The series resistance Rs %1 Ω exceeds the smallest Re Z of the points, %2 Ω, so the corrected conductance would be negative (a device that gives energy). The data allow an Rs of at most %2 Ω</translation>
    </message>
    <message>
        <source>測定したコンダクタンスが負の点 (Re Z &lt; 0) があるため直列抵抗を補正できません (受動素子のコンダクタンスは負になりません)</source>
        <translation>Some points have a negative measured conductance (Re Z &lt; 0), so no series resistance can be removed (a passive device has no negative conductance)</translation>
    </message>
    <message>
        <source>Re Z が有限の測定点がないため直列抵抗を推定できません</source>
        <translation>No point has a finite Re Z, so the series resistance cannot be estimated</translation>
    </message>
    <message>
        <source>直列抵抗の補正と直列モデルは一緒に使えません (補正した後の並列容量 Cp が接合の容量で、その直列モデルでの読みは接合の容量ではありません)</source>
        <translation>The series-resistance correction and the series model cannot be used together (the parallel capacitance Cp left after the correction is the junction's; its series-model reading is not)</translation>
    </message>
    <message>
        <source>損失 (D, Rs) の列がないため直列容量を並列モデルに換算できません</source>
        <translation>The series capacitance cannot be converted to the parallel model: there is no loss column (D, Rs)</translation>
    </message>
    <message>
        <source>損失 (D, G, Rp) の列がないため並列容量を直列モデルに換算できません</source>
        <translation>The parallel capacitance cannot be converted to the series model: there is no loss column (D, G, Rp)</translation>
    </message>
    <message>
        <source>損失 (D, G, Rp, Rs または位相) の列がないため直列抵抗を補正できません</source>
        <translation>The series resistance cannot be corrected: there is no loss column (D, G, Rp, Rs or phase)</translation>
    </message>
    <message>
        <source>容量モデル</source>
        <translation>Capacitance model</translation>
    </message>
    <message>
        <source>並列</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>直列</source>
        <translation>series</translation>
    </message>
    <message>
        <source>周波数 %1 Hz</source>
        <translation>frequency %1 Hz</translation>
    </message>
    <message>
        <source>周波数 不明</source>
        <translation>frequency unknown</translation>
    </message>
    <message>
        <source>直列抵抗 %1 Ω を補正</source>
        <translation>series resistance %1 Ω removed</translation>
    </message>
    <message>
        <source>直列抵抗 %1 Ω を補正 (データが許す最大の Rs: Re Z の最小で、Rs の上限です)</source>
        <translation>series resistance %1 Ω removed (the largest Rs the data allow: the smallest Re Z, an upper bound on Rs)</translation>
    </message>
    <message>
        <source>直列抵抗の補正なし</source>
        <translation>no series-resistance correction</translation>
    </message>
    <message>
        <source>範囲内の D 最大 %1</source>
        <translation>largest D in the range %1</translation>
    </message>
    <message>
        <source>ファイル %1: 列 &apos;%2&apos; の単位 &apos;%3&apos; が分かりません</source>
        <translation>File %1: unknown unit &apos;%3&apos; of column &apos;%2&apos;</translation>
    </message>
    <message>
        <source>ファイル %1: 位相の列 &apos;%2&apos; に単位がなく、値がすべて 0.1 未満のため度かラジアンか決められません (見出しに [deg] か [rad] を書いて下さい)</source>
        <translation>File %1: the phase column &apos;%2&apos; has no unit and all its values are below 0.1, so degrees and radians cannot be told apart (write [deg] or [rad] in the header)</translation>
    </message>
    <message>
        <source>温度の列 %1 は単位 (K か °C) がないため使いませんでした</source>
        <translation>Temperature column %1 has no unit (K or °C): not used</translation>
    </message>
    <message>
        <source>温度は列 %1 の平均 %2 を使用</source>
        <translation>Temperature: the mean of column %1, %2</translation>
    </message>
    <message>
        <source>温度の列 %1 の値が 1 K を超えて変わるため (%2) 温度に使いませんでした</source>
        <translation>Temperature column %1 varies by more than 1 K (%2): not used as the temperature</translation>
    </message>
    <message>
        <source>温度の列 %1 の値が 1 K を超えて変わるため (%2)、掃引ごとの平均をその掃引の温度に使用</source>
        <translation>Temperature column %1 varies by more than 1 K (%2): each sweep&apos;s mean is used as its temperature</translation>
    </message>
    <message>
        <source>位相 %1 は単位がなく、値がすべて ±π/2 以内のためラジアンとして読みました</source>
        <translation>Phase %1 has no unit and every value lies within ±π/2: read as radians</translation>
    </message>
    <message>
        <source>位相 %1 は単位がなく、±π/2 を超える値があるため度として読みました</source>
        <translation>Phase %1 has no unit and some values exceed ±π/2: read as degrees</translation>
    </message>
    <message>
        <source>比誘電率の相対不確かさは 0 以上 1 未満にして下さい</source>
        <translation>The relative uncertainty of the permittivity must be at least 0 and less than 1</translation>
    </message>
    <message>
        <source>当てはめ範囲の最も深い空乏層幅が電極の大きさ √S の 5% を超えています (W = εs ε0 S / C は平面の接合を仮定しており、接合の縁の容量が N と W をゆがめます)</source>
        <translation>The deepest depletion width of the fit range exceeds 5% of the electrode's size √S (W = εs ε0 S / C assumes a planar junction; the capacitance of the junction's edge distorts N and W)</translation>
    </message>
    <message>
        <source>最小二乗の標準誤差。傾斜した接合や雑音のない曲線では直線からのずれを表し、点数の平方根に反比例して小さくなるので、ドーピングの不確かさではありません</source>
        <translation>the least-squares standard error; on a graded junction or a noise-free curve it measures the lack of fit and shrinks as one over the square root of the points, so it is not an uncertainty of the doping</translation>
    </message>
    <message>
        <source>比誘電率の不確かさによる N の誤差</source>
        <translation>Uncertainty of N from the permittivity</translation>
    </message>
    <message>
        <source>%1 × N</source>
        <translation>%1 × N</translation>
    </message>
    <message>
        <source>なし (比誘電率の相対不確かさが指定されていません)</source>
        <translation>none (no relative uncertainty of the permittivity given)</translation>
    </message>
    <message>
        <source>一次の近似、N ∝ 1/(εs S^2)</source>
        <translation>first order, N ∝ 1/(εs S^2)</translation>
    </message>
    <message>
        <source>深さによる系統的な変化で、標準誤差ではありません。σ と二乗和しないで下さい</source>
        <translation>a systematic change with depth, not a standard error: do not add it to σ in quadrature</translation>
    </message>
    <message>
        <source>N は当てはめ範囲の深さにわたる平均です。N(W) の変化が統計的な標準誤差の %1 倍を超えるので、報告すべき結果は N(W) です</source>
        <translation>N is an average over the depth of the fit range. N(W) varies by more than %1 times the statistical standard error, so N(W) is the result to quote</translation>
    </message>
    <message>
        <source>デバイ長の 3 倍より浅い N(W) の点</source>
        <translation>N(W) points shallower than 3 Debye lengths</translation>
    </message>
    <message>
        <source>%1 点 (L_D は各点の N(W) と T %2 K から)</source>
        <translation>%1 points (L_D from each point's N(W) and T %2 K)</translation>
    </message>
    <message>
        <source>%1 点 (L_D は各点の N(W) と、温度が不明なため仮定した T %2 K から)</source>
        <translation>%1 points (L_D from each point's N(W) and T %2 K, assumed as the temperature is unknown)</translation>
    </message>
    <message>
        <source>周波数の掃引でバイアスがファイルに書かれていないため 0 V としました</source>
        <translation>The file gives no bias for its frequency sweep: 0 V taken</translation>
    </message>
    <message>
        <source>Arrhenius の直線に使える温度が %1 点しかありません (3 点以上を勧めます)</source>
        <translation>Only %1 temperatures for the Arrhenius line (3 or more recommended)</translation>
    </message>
    <message>
        <source>変曲周波数が %1 K から %2 K で上がっていません</source>
        <translation>The inflection frequency does not rise from %1 K to %2 K</translation>
    </message>
    <message>
        <source>%1 を Arrhenius の直線から外しました: %2</source>
        <translation>%1 is left out of the Arrhenius line: %2</translation>
    </message>
    <message>
        <source>ファイル %1 は温度がわからないため使いませんでした</source>
        <translation>File %1 gives no temperature and is not used</translation>
    </message>
    <message>
        <source>Rs は掃引の Re Z の最小値で、真の Rs の上限です</source>
        <translation>Rs is the smallest Re Z of the sweep, an upper bound of the true Rs</translation>
    </message>
    <message>
        <source>使える温度が 2 点未満のため Arrhenius の直線を求めません</source>
        <translation>No Arrhenius line: fewer than 2 usable temperatures</translation>
    </message>
    <message>
        <source>各温度の N_t のピークは同じエネルギーに揃うはずですが %1 meV ばらついています</source>
        <translation>The N_t peaks of all temperatures should lie at one energy; they spread over %1 meV</translation>
    </message>
    <message>
        <source>欠陥スペクトルには εs, 電極面積, Vbi と Arrhenius の直線が必要です</source>
        <translation>The defect spectrum needs εs, the electrode area, Vbi and the Arrhenius line</translation>
    </message>
    <message>
        <source>ファイル %1 は周波数の掃引ではありません</source>
        <translation>File %1 is not a frequency sweep</translation>
    </message>
    <message>
        <source>アドミタンス分光</source>
        <translation>Admittance spectroscopy</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>used</translation>
    </message>
    <message>
        <source>欠陥スペクトル (Walter)</source>
        <translation>Defect spectrum (Walter)</translation>
    </message>
    <message>
        <source>この周波数では遅い応答が追従しません: ここでの N と Vbi はドーピングと拡散電位ではありません</source>
        <translation>At this frequency the slow response does not follow: N and Vbi here are not the doping and the built-in potential</translation>
    </message>
    <message>
        <source>N が %2 と %3 の間で %1 % 異なります: 温度で変わる N はドーピングではないかもしれません</source>
        <translation>N differs by %1 % between %2 and %3: an N that moves with T may not be the doping</translation>
    </message>
    <message>
        <source>すべての行の Vbi が外挿のため Vbi(T) の直線を求めません (--vbi-line all で外挿した行も使います)</source>
        <translation>No Vbi(T) line: the Vbi of every row is extrapolated (--vbi-line all fits them too)</translation>
    </message>
    <message>
        <source>Vbi を外挿していない行が 3 行未満か温度がすべて等しいため Vbi(T) の直線を求めません</source>
        <translation>No Vbi(T) line: fewer than 3 rows whose Vbi is not extrapolated, or all at one temperature</translation>
    </message>
    <message>
        <source>Vbi(T) の直線は Vbi を外挿した行も含みます</source>
        <translation>The Vbi(T) line takes rows whose Vbi is extrapolated too</translation>
    </message>
    <message>
        <source>周波数の掃引 (C-f) は C-V として解析できません (tomvela-cli --admittance で解析します)</source>
        <translation>A frequency sweep (C-f) cannot be analysed as C-V (tomvela-cli --admittance analyses it)</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1 には値が必要です</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定して下さい: %1</source>
        <translation>--lang takes ja or en: %1</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>PNG イメージファイル (*.png)|*.png|SVG イメージファイル (*.svg)|*.svg|PDF ファイル (*.pdf)|*.pdf|CSV ファイル (プロットした点) (*.csv)|*.csv</source>
        <translation>PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF file (*.pdf)|*.pdf|CSV file, plotted points (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|ｿｰｽﾌｧｲﾙ(*.cpp,*.c,*.h)|*.cpp;*.c;*.h</source>
        <translation>Text files(*.txt)|*.txt|Source files(*.cpp,*.c,*.h)|*.cpp;*.c;*.h</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ|*.txt</source>
        <translation>Text files|*.txt</translation>
    </message>
    <message>
        <source>ビットマップ (*.bmp)|*.bmp|JPEG イメージファイル (*.jpg)|*.jpg|JPEG イメージファイル (*.jpeg)|*.jpeg|アイコン (*.ico)|*.ico|エンハンス メタファイル (*.emf)|*.emf|メタファイル (*.wmf)|*.wmf|すべてのファイル (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|PNG イメージファイル (*.png)|*.png|SVG イメージファイル (*.svg)|*.svg|PDF ファイル (*.pdf)|*.pdf|CSV ファイル (プロットした点) (*.csv)|*.csv</source>
        <translation>Bitmap (*.bmp)|*.bmp|JPEG image (*.jpg)|*.jpg|JPEG image (*.jpeg)|*.jpeg|Icon (*.ico)|*.ico|Enhanced metafile (*.emf)|*.emf|Metafile (*.wmf)|*.wmf|All files (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF file (*.pdf)|*.pdf|CSV file, plotted points (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>測定データ (*.txt;*.csv;*.tsv;*.dat)|*.txt;*.csv;*.tsv;*.dat|すべてのファイル (*)|*</source>
        <translation>Measured data (*.txt;*.csv;*.tsv;*.dat)|*.txt;*.csv;*.tsv;*.dat|All files (*)|*</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)|*.csv|すべてのファイル (*)|*</source>
        <translation>CSV files (*.csv)|*.csv|All files (*)|*</translation>
    </message>
    <message>
        <source>Tomvela の解析 (*.tomvela)|*.tomvela|すべてのファイル (*)|*</source>
        <translation>Tomvela analyses (*.tomvela)|*.tomvela|All files (*)|*</translation>
    </message>
</context>
<context>
    <name>GuiCommandLine</name>
    <message>
        <source>詳しくは '%1 --help' を実行して下さい。</source>
        <translation>Try '%1 --help' for more information.</translation>
    </message>
    <message>
        <source>使い方: %1 [オプション]
ショットキー接合素子の C-V 特性と 1/C^2-V 特性を計算して描画します。

オプション:
  --lang ja|en   表示の言語 (既定値: ロケール (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) による。例: --lang en)
  --analyze ファイル...
                 測定データのファイルを解析ウィンドウで開く (範囲は自動。例: --analyze cv-303K.txt cv-323K.txt)
  --eps 数値|材料名
                 --analyze のファイルの比誘電率 εs (既定値: ファイルの値、なければメインウィンドウの値。材料名は tomvela-cli --help を参照。例: --eps 11.7、--eps GaAs)
  --area 数値    --analyze のファイルの電極面積 [mm^2] (既定値: ファイルの値、なければメインウィンドウの値。例: --area 0.785)
  --temperature 数値
                 --analyze のファイルの温度 [K] (既定値: ファイルの値。例: --temperature 300)
  --area-sigma 数値
                 --analyze のファイルの電極面積の相対不確かさ f (0 以上 1 未満)。面積による N の誤差 2 f N を示す (例: --area-sigma 0.05)
  --eps-sigma 数値
                 --analyze のファイルの比誘電率の相対不確かさ f (0 以上 1 未満)。比誘電率による N の誤差 f N を示す (例: --eps-sigma 0.1)
  --frequency 数値
                 --analyze のファイルの測定周波数 [Hz] (既定値: ファイルの周波数の列、なければ見出しの値。例: --frequency 1E6)
  -h, --help     この説明を表示して終了する
  --version      バージョンを表示して終了する
Qt のオプション (-platform 名前、-style 名前 など) も使えます。
</source>
        <translation>usage: %1 [options]
Calculates and plots the C-V and 1/C^2-V characteristics of a Schottky junction.

Options:
  --lang ja|en   language of the interface (default: from the locale (LC_ALL, LC_MESSAGES, LANG, LANGUAGE); example: --lang en)
  --analyze FILE...
                 open measured data files in the analysis window (automatic range; example: --analyze cv-303K.txt cv-323K.txt)
  --eps NUMBER|MATERIAL
                 relative permittivity es of the --analyze files (default: the file's value, else the main window's; materials: see tomvela-cli --help; example: --eps 11.7, --eps GaAs)
  --area NUMBER  electrode area of the --analyze files [mm^2] (default: the file's value, else the main window's; example: --area 0.785)
  --temperature NUMBER
                 temperature of the --analyze files [K] (default: the file's value; example: --temperature 300)
  --area-sigma NUMBER
                 relative uncertainty f of the electrode area of the --analyze files (0 &lt;= f &lt; 1); shows the error of N from the area, 2 f N (example: --area-sigma 0.05)
  --eps-sigma NUMBER
                 relative uncertainty f of the permittivity of the --analyze files (0 &lt;= f &lt; 1); shows the error of N from the permittivity, f N (example: --eps-sigma 0.1)
  --frequency NUMBER
                 measurement frequency of the --analyze files [Hz] (default: the file's frequency column, else its header's value; example: --frequency 1E6)
  -h, --help     show this help and exit
  --version      show the version and exit
Qt's options (-platform NAME, -style NAME and the like) work too.
</translation>
    </message>
    <message>
        <source>--eps には正の数か材料名を指定して下さい: %1</source>
        <translation>--eps needs a positive number or a material name: %1</translation>
    </message>
    <message>
        <source>%1 には正の数を指定して下さい: %2</source>
        <translation>%1 needs a positive number: %2</translation>
    </message>
    <message>
        <source>%1 は --analyze とともに指定して下さい</source>
        <translation>%1 is only valid with --analyze</translation>
    </message>
    <message>
        <source>%1 には 0 以上 1 未満の数を指定して下さい: %2</source>
        <translation>%1 needs a number at least 0 and less than 1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>・数字の入力には、指数表示を使えます。</source>
        <translation>- Numbers may be typed in exponent notation.</translation>
    </message>
    <message>
        <source>　例）　-0.0000000123　＝　-1.23E-8</source>
        <translation>  e.g.  -0.0000000123 = -1.23E-8</translation>
    </message>
    <message>
        <source>・このプログラムは、version1.00 beta1です。</source>
        <translation>- This program is version1.00 beta1.</translation>
    </message>
    <message>
        <source>　修正予定の内容は、以下の通りです。</source>
        <translation>  The changes planned are:</translation>
    </message>
    <message>
        <source>　1.設定画面の統一</source>
        <translation>  1. One settings window</translation>
    </message>
    <message>
        <source>　2.保存形式の変更</source>
        <translation>  2. A new file format</translation>
    </message>
    <message>
        <source>　　・データ形式での読み込み</source>
        <translation>    - Reading files in the data format</translation>
    </message>
    <message>
        <source>　　　現在のversionでは、計算に必要な値のみを抜き出して再描画しています。</source>
        <translation>      This version reads only the values the calculation needs and draws again.</translation>
    </message>
    <message>
        <source>　　・上書き保存禁止の実装</source>
        <translation>    - No overwriting on save</translation>
    </message>
    <message>
        <source>　　　現在の仕様では、フォルダ内に同じ名前のファイルがあっても上書きされてしまいます。　</source>
        <translation>      Today a file of the same name in the folder is overwritten.</translation>
    </message>
    <message>
        <source>　3.GUIの変更</source>
        <translation>  3. Interface changes</translation>
    </message>
    <message>
        <source>　　計算結果の値の表示</source>
        <translation>    Showing the calculated values</translation>
    </message>
    <message>
        <source>    グラフの多重表示</source>
        <translation>    Several curves in one chart</translation>
    </message>
    <message>
        <source>    ショートカットキーの作成</source>
        <translation>    Shortcut keys</translation>
    </message>
    <message>
        <source>　4.その他</source>
        <translation>  4. Others</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tomvela Version1.00　beta1</source>
        <translation>Tomvela Version1.00 beta1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ドナー密度:Nd[cm   ]</source>
        <translation>Donor density Nd[cm   ]</translation>
    </message>
    <message>
        <source>半導体の比誘電率:εs</source>
        <translation>Rel. permittivity εs</translation>
    </message>
    <message>
        <source>拡散電位:Vd[V]</source>
        <translation>Diffusion potential Vd[V]</translation>
    </message>
    <message>
        <source>C-V特性</source>
        <translation>C-V</translation>
    </message>
    <message>
        <source>1/C^2-V特性</source>
        <translation>1/C^2-V</translation>
    </message>
    <message>
        <source>check</source>
        <translation>check</translation>
    </message>
    <message>
        <source>電極面積:Ｓ[mm  ]</source>
        <translation>Electrode area S[mm  ]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>C-V特性の保存</source>
        <translation>C-V Characteristic</translation>
    </message>
    <message>
        <source>1/C2-V特性の保存</source>
        <translation>1/C2-V Characteristic</translation>
    </message>
    <message>
        <source>C-V,1/C2-V特性の保存</source>
        <translation>C-V and 1/C2-V Characteristics</translation>
    </message>
    <message>
        <source>名前を付けて画像を保存</source>
        <translation>Save Picture As</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>変化電圧</source>
        <translation>Sweep Voltage</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>プログラムの終了</source>
        <translation>Quit Program</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>測定データを開く…</source>
        <translation>Open Measured Data…</translation>
    </message>
    <message>
        <source>解析ウィンドウ</source>
        <translation>Analysis Window</translation>
    </message>
</context>
<context>
    <name>PngSizeDialog</name>
    <message>
        <source>インチ</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>ピクセル</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>解像度 [dpi]</source>
        <translation>Resolution [dpi]</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセル</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>各辺 %1～%2 ピクセルにしてください</source>
        <translation>Each side must be %1 to %2 pixels</translation>
    </message>
</context>
<context>
    <name>RunProgressWindow</name>
    <message>
        <source>計算中</source>
        <translation>Computing</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>変化電圧</source>
        <translation>Sweep Voltage</translation>
    </message>
    <message>
        <source>測定開始電圧:[V]</source>
        <translation>Start:[V]</translation>
    </message>
    <message>
        <source>測定終了電圧:[V]</source>
        <translation>End:[V]</translation>
    </message>
    <message>
        <source>増分値[V]</source>
        <translation>Step[V]</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
</TS>
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>  Vantor Lottery Plus Simulator V3.0</source>
        <translation>  Vantor Lotto-Plus-Simulator V3.0</translation>
    </message>
    <message>
        <source>About Vantor</source>
        <translation>Über Vantor</translation>
    </message>
    <message>
        <source>  Tindra Lottery Simulator V2.0</source>
        <translation>  Tindra Lotto-Simulator V2.0</translation>
    </message>
    <message>
        <source>About Tindra</source>
        <translation>Über Tindra</translation>
    </message>
    <message>
        <source>Copyright © Dunmere Software. All rights reserved.</source>
        <translation>Copyright © Dunmere Software. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Written by the Dunmere team</source>
        <translation>Geschrieben vom Dunmere-Team</translation>
    </message>
    <message>
        <source>This simulator is free to use and is meant for entertainment only. No real money is played and no ticket is bought: every draw happens on this computer.</source>
        <translation>Dieser Simulator kann kostenlos verwendet werden und dient nur der Unterhaltung. Es wird kein echtes Geld gespielt und kein Tippschein gekauft: Jede Ziehung findet auf diesem Computer statt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FigureBox</name>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1

Now: %2</source>
        <translation>%1

Jetzt: %2</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>%1, after %2</source>
        <translation>%1, nach %2</translation>
    </message>
    <message>
        <source>Tindra              5/40</source>
        <translation>Tindra              5/40</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation>Zahl 3</translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation>Zahl 4</translation>
    </message>
    <message>
        <source>Number 5</source>
        <translation>Zahl 5</translation>
    </message>
    <message>
        <source>Your Quick Pick Numbers</source>
        <translation>Ihre Quicktipp-Zahlen</translation>
    </message>
    <message>
        <source>Picked One out of Five</source>
        <translation>Einer von fünf richtig</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Picked Two out of Five</source>
        <translation>Zwei von fünf richtig</translation>
    </message>
    <message>
        <source>Picked Three out of Five</source>
        <translation>Drei von fünf richtig</translation>
    </message>
    <message>
        <source>Picked Four out of Five</source>
        <translation>Vier von fünf richtig</translation>
    </message>
    <message>
        <source>Picked Five out of Five</source>
        <translation>Fünf von fünf richtig</translation>
    </message>
    <message>
        <source>Total Replays        Won =</source>
        <translation>Freispiele        gewonnen =</translation>
    </message>
    <message>
        <source>Number Of Tickets Played Per Week=</source>
        <translation>Tippscheine pro Woche=</translation>
    </message>
    <message>
        <source>Total Number of Tickets Played:</source>
        <translation>Gespielte Tippscheine:</translation>
    </message>
    <message>
        <source>Number of Years It Takes to win Jackpot</source>
        <translation>Jahre bis zum Jackpot</translation>
    </message>
    <message>
        <source>Number Of weeks to Win Jackpot</source>
        <translation>Wochen bis zum Jackpot</translation>
    </message>
    <message>
        <source>Total Winnings:</source>
        <translation>Gesamtgewinn:</translation>
    </message>
    <message>
        <source>Total Cost To Play:</source>
        <translation>Gesamtkosten:</translation>
    </message>
    <message>
        <source>Quick Pick</source>
        <translation>Quicktipp</translation>
    </message>
    <message>
        <source>Quick Pick Every Game</source>
        <translation>Quicktipp je Spiel</translation>
    </message>
    <message>
        <source>Play to Win</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Play Own Numbers</source>
        <translation>Eigener Tipp</translation>
    </message>
    <message>
        <source>One of your five numbers, 1 to 40: type your own for Play Own Numbers. A quick pick shows its numbers here.</source>
        <translation>Eine Ihrer fünf Zahlen, 1 bis 40: Für „Eigener Tipp“ tragen Sie Ihre eigene ein. Ein Quicktipp zeigt hier seine Zahlen.</translation>
    </message>
    <message>
        <source>Tickets with exactly one of your numbers among the five drawn.</source>
        <translation>Tippscheine mit genau einer Ihrer Zahlen unter den fünf gezogenen.</translation>
    </message>
    <message>
        <source>Tickets with exactly two of your numbers among the five drawn; each earns a free replay.</source>
        <translation>Tippscheine mit genau zwei Ihrer Zahlen unter den fünf gezogenen; jeder bringt ein Freispiel.</translation>
    </message>
    <message>
        <source>Tickets with exactly three of your numbers among the five drawn; each pays 12 dollars.</source>
        <translation>Tippscheine mit genau drei Ihrer Zahlen unter den fünf gezogenen; jeder zahlt 12 Dollar.</translation>
    </message>
    <message>
        <source>Tickets with exactly four of your numbers among the five drawn; each pays 300 dollars.</source>
        <translation>Tippscheine mit genau vier Ihrer Zahlen unter den fünf gezogenen; jeder zahlt 300 Dollar.</translation>
    </message>
    <message>
        <source>Tickets with all five of your numbers drawn: the jackpot, 50,000 dollars.</source>
        <translation>Tippscheine, bei denen alle fünf Ihrer Zahlen gezogen wurden: der Jackpot, 50.000 Dollar.</translation>
    </message>
    <message>
        <source>Free replays won: one for every ticket with two matches.</source>
        <translation>Gewonnene Freispiele: eines für jeden Tippschein mit zwei Richtigen.</translation>
    </message>
    <message>
        <source>Prize dollars won: 12 for three matches, 300 for four, 50,000 for five.</source>
        <translation>Gewonnene Dollar: 12 für drei Richtige, 300 für vier, 50.000 für fünf.</translation>
    </message>
    <message>
        <source>What the tickets cost you: the tickets played less the free replays won. Prizes are not taken off here; Total Winnings shows them. The net that Statistics and Many Players show takes them off too, and is below zero when you are ahead.</source>
        <translation>Was die Tippscheine Sie kosten: die gespielten Tippscheine abzüglich der gewonnenen Freispiele. Gewinne werden hier nicht abgezogen; „Gesamtgewinn“ zeigt sie. Das Netto in „Statistik“ und „Viele Spieler“ zieht sie mit ab und liegt unter null, wenn Sie im Gewinn sind.</translation>
    </message>
    <message>
        <source>Dunmere  Tindra Lottery Simulator V2.0          Copyright © Dunmere Software</source>
        <translation>Dunmere  Tindra Lotto-Simulator V2.0          Copyright © Dunmere Software</translation>
    </message>
    <message>
        <source>Tindra Lottery Simulator</source>
        <translation>Tindra Lotto-Simulator</translation>
    </message>
    <message>
        <source>Tickets you play a week (1 when left empty). Weeks and years are worked out from it, and with Quick Pick Every Game a fresh draw comes on the first and the last ticket of each week. 0 is read as 1; a negative number makes the weeks count backwards, as the game&apos;s rule has it; a number beyond 2,147,483,647 or not a number is read as 1. The status bar says how the number typed is read.</source>
        <translation>Tippscheine, die Sie pro Woche spielen (1, wenn leer). Daraus werden Wochen und Jahre berechnet, und mit „Quicktipp je Spiel“ gibt es auf dem ersten und dem letzten Tippschein jeder Woche neue Zahlen. 0 gilt als 1; eine negative Zahl lässt die Wochen rückwärts zählen, wie es die Spielregel vorsieht; eine Zahl über 2.147.483.647 oder keine Zahl gilt als 1. Die Statusleiste zeigt, wie die eingetragene Zahl gelesen wird.</translation>
    </message>
    <message>
        <source>Tickets played since Clear, one dollar each.</source>
        <translation>Gespielte Tippscheine seit „Löschen“, je ein Dollar.</translation>
    </message>
    <message>
        <source>Years of play it took: the weeks divided by 52, shown from the first whole year.</source>
        <translation>Benötigte Spieljahre: die Wochen geteilt durch 52, angezeigt ab dem ersten vollen Jahr.</translation>
    </message>
    <message>
        <source>Weeks of play it took: the tickets played divided by the tickets a week.</source>
        <translation>Benötigte Spielwochen: die gespielten Tippscheine geteilt durch die Tippscheine pro Woche.</translation>
    </message>
    <message>
        <source>   Vantor Lotto             Plus </source>
        <translation>   Vantor Lotto             Plus </translation>
    </message>
    <message>
        <source>Mega number</source>
        <translation>Megazahl</translation>
    </message>
    <message>
        <source>MEGA #</source>
        <translation>MEGA</translation>
    </message>
    <message>
        <source>Picked Mega Number!!</source>
        <translation>Megazahl getroffen!!</translation>
    </message>
    <message>
        <source>One of your five numbers, 1 to 47: type your own for Play Own Numbers. A quick pick shows its numbers here.</source>
        <translation>Eine Ihrer fünf Zahlen, 1 bis 47: Für „Eigener Tipp“ tragen Sie Ihre eigene ein. Ein Quicktipp zeigt hier seine Zahlen.</translation>
    </message>
    <message>
        <source>Your Mega number, 1 to 27: type your own for Play Own Numbers.</source>
        <translation>Ihre Megazahl, 1 bis 27: Für „Eigener Tipp“ tragen Sie Ihre eigene ein.</translation>
    </message>
    <message>
        <source>Tickets with exactly one of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation>Tippscheine mit genau einer Ihrer fünf Zahlen unter den sechs gezogenen (die gezogene Megazahl zählt mit).</translation>
    </message>
    <message>
        <source>Tickets with exactly two of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation>Tippscheine mit genau zwei Ihrer fünf Zahlen unter den sechs gezogenen (die gezogene Megazahl zählt mit).</translation>
    </message>
    <message>
        <source>Tickets with exactly three of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation>Tippscheine mit genau drei Ihrer fünf Zahlen unter den sechs gezogenen (die gezogene Megazahl zählt mit).</translation>
    </message>
    <message>
        <source>Tickets with exactly four of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation>Tippscheine mit genau vier Ihrer fünf Zahlen unter den sechs gezogenen (die gezogene Megazahl zählt mit).</translation>
    </message>
    <message>
        <source>Tickets with all five of your numbers among the six drawn.</source>
        <translation>Tippscheine mit allen fünf Ihrer Zahlen unter den sechs gezogenen.</translation>
    </message>
    <message>
        <source>Tickets whose Mega number was among the numbers drawn; each gives a dollar back.</source>
        <translation>Tippscheine, deren Megazahl unter den gezogenen Zahlen war; jeder bringt einen Dollar zurück.</translation>
    </message>
    <message>
        <source>Prize dollars won, from the game&apos;s prize table.</source>
        <translation>Gewonnene Dollar, nach dem Gewinnplan des Spiels.</translation>
    </message>
    <message>
        <source>What the run has cost you: the tickets played less the prizes won and a dollar for every Mega number found. Below zero you are ahead. This is the net that Statistics and Many Players show.</source>
        <translation>Was der Lauf Sie gekostet hat: die gespielten Tippscheine abzüglich der Gewinne und eines Dollars für jede getroffene Megazahl. Unter null sind Sie im Gewinn. Das ist das Netto, das „Statistik“ und „Viele Spieler“ zeigen.</translation>
    </message>
    <message>
        <source>Dunmere Vantor Lotto Simulator V3.0          Copyright © Dunmere Software</source>
        <translation>Dunmere Vantor Lotto-Simulator V3.0          Copyright © Dunmere Software</translation>
    </message>
    <message>
        <source>Vantor Lotto Simulator</source>
        <translation>Vantor Lotto-Simulator</translation>
    </message>
    <message>
        <source>Your Quick Pick # Every Game</source>
        <translation>Ihre Quicktipp-Zahlen je Spiel</translation>
    </message>
    <message>
        <source>Numbers You Picked</source>
        <translation>Ihre gewählten Zahlen</translation>
    </message>
    <message>
        <source> You Won!!</source>
        <translation> Gewonnen!!</translation>
    </message>
    <message>
        <source> You must Enter Numbers Between 1 and 40 to play in all 5 boxes!</source>
        <translation> Sie müssen in alle 5 Felder Zahlen zwischen 1 und 40 eintragen, um zu spielen!</translation>
    </message>
    <message>
        <source> You must Enter Numbers from 1  to 47 to play in 5 boxes &amp; Bonus Number from 1 to 27 in Gold Box!</source>
        <translation> Sie müssen Zahlen von 1  bis 47 in die 5 Felder eintragen &amp; eine Bonuszahl von 1 bis 27 in das goldene Feld, um zu spielen!</translation>
    </message>
    <message>
        <source> You Must Enter Numbers from 1 to 47 to Play in 5 Boxes &amp; Bonus Number From 1 to 27 in Gold Box!</source>
        <translation> Sie müssen Zahlen von 1 bis 47 in die 5 Felder eintragen &amp; eine Bonuszahl von 1 bis 27 in das goldene Feld, um zu spielen!</translation>
    </message>
    <message>
        <source>You Must Enter Numbers From 1 to 47 to Play In 5 Boxes and Bonus Number From 1 to 27 in Gold Box!</source>
        <translation>Sie müssen Zahlen von 1 bis 47 in die 5 Felder eintragen und eine Bonuszahl von 1 bis 27 in das goldene Feld, um zu spielen!</translation>
    </message>
    <message>
        <source> You Got 5 of 5 Plus The Mega Number! You Won!</source>
        <translation> 5 von 5 plus Megazahl! Sie haben gewonnen!</translation>
    </message>
    <message>
        <source> You Must Enter A Bonus Number From 1 to 27!</source>
        <translation> Sie müssen eine Bonuszahl von 1 bis 27 eintragen!</translation>
    </message>
</context>
<context>
    <name>GameStatusBar</name>
    <message>
        <source>Whether the game is running</source>
        <translation>Ob das Spiel läuft</translation>
    </message>
    <message>
        <source>The speed of play</source>
        <translation>Das Spieltempo</translation>
    </message>
    <message>
        <source>The way of play</source>
        <translation>Die Spielweise</translation>
    </message>
    <message>
        <source>A note on the numbers played</source>
        <translation>Ein Hinweis zu den gespielten Zahlen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Jackpot after 1 ticket</source>
        <translation>Jackpot nach 1 Tippschein</translation>
    </message>
    <message>
        <source>Jackpot after %1 tickets</source>
        <translation>Jackpot nach %1 Tippscheinen</translation>
    </message>
    <message>
        <source>; tickets %1</source>
        <translation>; Tippscheine: %1</translation>
    </message>
    <message>
        <source>one quick pick</source>
        <translation>ein Quicktipp</translation>
    </message>
    <message>
        <source>a new quick pick every ticket, %1</source>
        <translation>ein neuer Quicktipp auf jedem Tippschein, %1</translation>
    </message>
    <message>
        <source>your numbers</source>
        <translation>Ihre Zahlen</translation>
    </message>
    <message>
        <source>no numbers chosen</source>
        <translation>keine Zahlen gewählt</translation>
    </message>
    <message>
        <source>Mega %1</source>
        <translation>Mega %1</translation>
    </message>
    <message>
        <source>%1 is played, the numbers held since the start or Clear: this ticket can never win the jackpot</source>
        <translation>%1 wird gespielt, die seit dem Start oder „Löschen“ gehaltenen Zahlen: Dieser Tippschein kann nie den Jackpot gewinnen</translation>
    </message>
    <message>
        <source>%1 is not a %2 number: this ticket can never win the jackpot</source>
        <translation>%1 ist keine %2-Zahl: Dieser Tippschein kann nie den Jackpot gewinnen</translation>
    </message>
    <message>
        <source>%1 and %2 are not %3 numbers: this ticket can never win the jackpot</source>
        <translation>%1 und %2 sind keine %3-Zahlen: Dieser Tippschein kann nie den Jackpot gewinnen</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Quick Pick</source>
        <translation>Quicktipp</translation>
    </message>
    <message>
        <source>You may select Quick pick for a single set of numbers, but if you do you will only play one ticket per game!</source>
        <translation>Sie können „Quicktipp“ für einen einzigen Satz Zahlen wählen, spielen dann aber nur einen Tippschein pro Spiel!</translation>
    </message>
    <message>
        <source>Quick Pick Every Game</source>
        <translation>Quicktipp je Spiel</translation>
    </message>
    <message>
        <source>To play different numbers, and multiple tickets every game, select the check box and enter the number of tickets per week to play, and click Play to Win. If you fail to enter the number of tickets per week, a default of 1 per week will result.</source>
        <translation>Um verschiedene Zahlen und mehrere Tippscheine in jedem Spiel zu spielen, kreuzen Sie das Kästchen an, tragen ein, wie viele Tippscheine Sie pro Woche spielen wollen, und klicken auf „Spielen“. Tragen Sie keine Anzahl Tippscheine pro Woche ein, gilt 1 pro Woche.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>To pause while the game is running. To restart, click the Pause button again.</source>
        <translation>Das laufende Spiel unterbrechen. Um weiterzuspielen, klicken Sie erneut auf die Schaltfläche „Pause“.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>To clear the game and start over.</source>
        <translation>Das Spiel löschen und von vorn beginnen.</translation>
    </message>
    <message>
        <source>Play Own Numbers</source>
        <translation>Eigener Tipp</translation>
    </message>
    <message>
        <source>To play your own numbers one time a week, enter numbers from 1 to 47 in the five white boxes and a Mega number from 1 to 27 in the gold box, then click the Play Own Numbers button.</source>
        <translation>Um Ihre eigenen Zahlen einmal pro Woche zu spielen, tragen Sie Zahlen von 1 bis 47 in die fünf weißen Felder und eine Megazahl von 1 bis 27 in das goldene Feld ein und klicken dann auf die Schaltfläche „Eigener Tipp“.</translation>
    </message>
    <message>
        <source>Total Cost to play</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Is the cost to play all those tickets! This is the result of subtracting the number of dollars won from the total number of tickets played.</source>
        <translation>Sind die Kosten, um all diese Tippscheine zu spielen! Das ist das Ergebnis, wenn man die Zahl der gewonnenen Dollar von der Gesamtzahl der gespielten Tippscheine abzieht.</translation>
    </message>
    <message>
        <source>All 5 of 5 and MEGA</source>
        <translation>Alle 5 von 5 und MEGA</translation>
    </message>
    <message>
        <source>All 5 of 5</source>
        <translation>Alle 5 von 5</translation>
    </message>
    <message>
        <source>Any 4 of 5 and MEGA</source>
        <translation>4 beliebige von 5 und MEGA</translation>
    </message>
    <message>
        <source>Any 4 of 5</source>
        <translation>4 beliebige von 5</translation>
    </message>
    <message>
        <source>Any 3 of 5 and MEGA</source>
        <translation>3 beliebige von 5 und MEGA</translation>
    </message>
    <message>
        <source>Any 3 of 5</source>
        <translation>3 beliebige von 5</translation>
    </message>
    <message>
        <source>Any 2 of 5 and MEGA</source>
        <translation>2 beliebige von 5 und MEGA</translation>
    </message>
    <message>
        <source>Any 1 of 5 and MEGA</source>
        <translation>1 beliebige von 5 und MEGA</translation>
    </message>
    <message>
        <source>None of 5 only MEGA</source>
        <translation>Keine von 5, nur MEGA</translation>
    </message>
    <message>
        <source>Overall Odds of winning</source>
        <translation>Gewinnchancen insgesamt</translation>
    </message>
    <message>
        <source>To play your own numbers one time a week, enter numbers between 0 and 41 in the five boxes and click the Play Own Numbers button.</source>
        <translation>Um Ihre eigenen Zahlen einmal pro Woche zu spielen, tragen Sie Zahlen zwischen 0 und 41 in die fünf Felder ein und klicken auf die Schaltfläche „Eigener Tipp“.</translation>
    </message>
    <message>
        <source>Is the cost to play all those tickets! This is the result of subtracting the number of replays from the total number of tickets played.</source>
        <translation>Sind die Kosten, um all diese Tippscheine zu spielen! Das ist das Ergebnis, wenn man die Zahl der Freispiele von der Gesamtzahl der gespielten Tippscheine abzieht.</translation>
    </message>
    <message>
        <source>All 5 of 5 winning numbers</source>
        <translation>Alle 5 von 5 Gewinnzahlen</translation>
    </message>
    <message>
        <source>Any 4 of 5 winning numbers</source>
        <translation>4 beliebige von 5 Gewinnzahlen</translation>
    </message>
    <message>
        <source>Any 3 of 5 winning numbers</source>
        <translation>3 beliebige von 5 Gewinnzahlen</translation>
    </message>
    <message>
        <source>Any 2 of 5 winning numbers</source>
        <translation>2 beliebige von 5 Gewinnzahlen</translation>
    </message>
    <message>
        <source>Dunmere Vantor Lottery Simulator V3.0</source>
        <translation>Dunmere Vantor Lotto-Simulator V3.0</translation>
    </message>
    <message>
        <source>Dunmere Tindra Lottery Simulator V2.0</source>
        <translation>Dunmere Tindra Lotto-Simulator V2.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Normal plays one ticket every 10 ms, as the game was made. Fast plays a thousand at a time and Maximum as many as the computer can; every ticket is played the same way, so the figures come out as Normal would show them, only sooner. The program remembers the speed you chose.</source>
        <translation>„Normal“ spielt alle 10 ms einen Tippschein, so wie das Spiel gebaut wurde. „Schnell“ spielt tausend auf einmal und „Maximal“ so viele, wie der Rechner schafft; jeder Tippschein wird auf dieselbe Weise gespielt, sodass die Zahlen so herauskommen, wie „Normal“ sie zeigen würde, nur früher. Das Programm merkt sich das gewählte Tempo.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Help &gt; Statistics shows how often each outcome has come up beside how often it should, and a chart of what the run has cost so far.</source>
        <translation>Hilfe &gt; Statistik zeigt, wie oft jedes Ergebnis aufgetreten ist und wie oft es auftreten sollte, dazu ein Diagramm dessen, was der Lauf bisher gekostet hat.</translation>
    </message>
    <message>
        <source>Many Players</source>
        <translation>Viele Spieler</translation>
    </message>
    <message>
        <source>Help &gt; Many Players plays many players at once, each until its own jackpot, and shows how long most of them waited and what most of them paid.</source>
        <translation>Hilfe &gt; Viele Spieler spielt viele Spieler auf einmal, jeden bis zu seinem eigenen Jackpot, und zeigt, wie lange die meisten von ihnen gewartet und was die meisten von ihnen bezahlt haben.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F5 Play to Win, F6 Pause, Ctrl+L Clear, Ctrl+1 Quick Pick, Ctrl+2 Quick Pick Every Game, Ctrl+3 Play Own Numbers, F1 these instructions, Ctrl+Q quit. View zooms the form: Ctrl+= larger, Ctrl+- smaller, Ctrl+0 as designed, Ctrl+9 to fit the window.</source>
        <translation>F5 Spielen, F6 Pause, Strg+L Löschen, Strg+1 Quicktipp, Strg+2 Quicktipp je Spiel, Strg+3 Eigener Tipp, F1 diese Anleitung, Strg+Q Beenden. „Ansicht“ ändert die Größe des Formulars: Strg+= größer, Strg+- kleiner, Strg+0 in Originalgröße, Strg+9 an das Fenster angepasst.</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 zu %1</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>ODDS</source>
        <translation>CHANCEN</translation>
    </message>
    <message>
        <source>Odds this program plays</source>
        <translation>Chancen, mit denen dieses Programm spielt</translation>
    </message>
    <message>
        <source>Around the Game</source>
        <translation>Rund um das Spiel</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Instructions for %1</source>
        <translation>Anleitung für %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Win caption: none yet</source>
        <translation>Gewinnanzeige: noch keine</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Speed: Normal</source>
        <translation>Tempo: normal</translation>
    </message>
    <message>
        <source>Speed: Fast</source>
        <translation>Tempo: schnell</translation>
    </message>
    <message>
        <source>Speed: Maximum</source>
        <translation>Tempo: maximal</translation>
    </message>
    <message>
        <source>Jackpot!</source>
        <translation>Jackpot!</translation>
    </message>
</context>
<context>
    <name>ManyPlayers</name>
    <message>
        <source>Many &amp;Players</source>
        <translation>Viele S&amp;pieler</translation>
    </message>
</context>
<context>
    <name>ManyPlayersChart</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Exact odds</source>
        <translation>Exakte Chancen</translation>
    </message>
    <message>
        <source>Share of players with their jackpot</source>
        <translation>Anteil der Spieler mit ihrem Jackpot</translation>
    </message>
    <message>
        <source>Net 0: even</source>
        <translation>Netto 0: ausgeglichen</translation>
    </message>
    <message>
        <source>Share of players whose net is at most so many dollars</source>
        <translation>Anteil der Spieler, deren Netto höchstens so viele Dollar beträgt</translation>
    </message>
    <message>
        <source> (millions)</source>
        <translation> (Millionen)</translation>
    </message>
    <message>
        <source> (thousands)</source>
        <translation> (Tausend)</translation>
    </message>
    <message>
        <source>Years at %1 tickets a week</source>
        <translation>Jahre bei %1 Tippscheinen pro Woche</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tippscheine</translation>
    </message>
    <message>
        <source>Players so far (%1 of %2)</source>
        <translation>Spieler bisher (%1 von %2)</translation>
    </message>
    <message>
        <source>millions of $</source>
        <translation>Millionen $</translation>
    </message>
    <message>
        <source>thousands of $</source>
        <translation>Tausend $</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>← ahead  ·  net (%1) = spent − won  ·  behind →</source>
        <translation>← im Gewinn  ·  Netto (%1) = Einsatz − Gewinn  ·  im Verlust →</translation>
    </message>
    <message>
        <source> · 1 player waited longer, up to %1</source>
        <translation> · 1 Spieler wartete länger, bis zu %1</translation>
    </message>
    <message>
        <source> · %1 players waited longer, up to %2</source>
        <translation> · %1 Spieler warteten länger, bis zu %2</translation>
    </message>
</context>
<context>
    <name>ManyPlayersWindow</name>
    <message>
        <source>Many Players - %1</source>
        <translation>Viele Spieler - %1</translation>
    </message>
    <message>
        <source>Many Players</source>
        <translation>Viele Spieler</translation>
    </message>
    <message>
        <source>Plays many players to their jackpots and shows how long they took</source>
        <translation>Spielt viele Spieler bis zu ihrem Jackpot und zeigt, wie lange sie brauchten</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Exact odds</source>
        <translation>Exakte Chancen</translation>
    </message>
    <message>
        <source>Playing %1 players...</source>
        <translation>%1 Spieler spielen...</translation>
    </message>
    <message>
        <source>%1 of %2 players %3; %4 tickets played</source>
        <translation>%1 von %2 Spielern %3; %4 Tippscheine gespielt</translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 players %3; %4 tickets played</source>
        <translation>Angehalten: %1 von %2 Spielern %3; %4 Tippscheine gespielt</translation>
    </message>
    <message>
        <source>Done: all %1 players %2; %3 tickets played</source>
        <translation>Fertig: alle %1 Spieler %2; %3 Tippscheine gespielt</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Your run: %1 tickets — by the exact odds of its ticket and way of play, a wait at least this long comes with a chance of %2</source>
        <translation>Ihr Lauf: %1 Tippscheine — nach den exakten Chancen seines Tippscheins und seiner Spielweise dauert es mit einer Wahrscheinlichkeit von %2 mindestens so lange</translation>
    </message>
    <message>
        <source>; %1 of all %2 players won sooner</source>
        <translation>; %1 aller %2 Spieler gewannen früher</translation>
    </message>
    <message>
        <source>at %1 (needs at least 1)</source>
        <translation>bei %1 (mindestens 1 nötig)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>had</source>
        <translation>hatten</translation>
    </message>
    <message>
        <source>have</source>
        <translation>haben</translation>
    </message>
    <message>
        <source>%1 played their year</source>
        <translation>%1 ihr Jahr gespielt</translation>
    </message>
    <message>
        <source>%1 played their %2 years</source>
        <translation>%1 ihre %2 Jahre gespielt</translation>
    </message>
    <message>
        <source>%1 spent their %2</source>
        <translation>%1 ihre %2 ausgegeben</translation>
    </message>
    <message>
        <source>%1 played their %2</source>
        <translation>%1 ihre %2 gespielt</translation>
    </message>
    <message>
        <source>%1 their jackpot</source>
        <translation>%1 ihren Jackpot</translation>
    </message>
    <message>
        <source>Press Start to play the players.</source>
        <translation>Drücken Sie „Starten“, um die Spieler spielen zu lassen.</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The same seed plays the same players again, as lottery-sim --seed</source>
        <translation>Derselbe Startwert spielt dieselben Spieler noch einmal, wie lottery-sim --seed</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>Players finished</source>
        <translation>Fertige Spieler</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>Way of play:</source>
        <translation>Spielweise:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Spieldauer:</translation>
    </message>
    <message>
        <source>How long each player plays</source>
        <translation>Wie lange jeder Spieler spielt</translation>
    </message>
    <message>
        <source>Until the &amp;jackpot</source>
        <translation>Bis zum &amp;Jackpot</translation>
    </message>
    <message>
        <source>Each player plays from a fresh start until their own jackpot, as the game plays</source>
        <translation>Jeder Spieler spielt von einem frischen Start bis zu seinem eigenen Jackpot, wie im Spiel selbst</translation>
    </message>
    <message>
        <source>&amp;For a lifetime of</source>
        <translation>Ein &amp;Leben lang:</translation>
    </message>
    <message>
        <source>Each player plays this many years of 52 weeks at the main window&apos;s tickets a week, and plays on after a jackpot</source>
        <translation>Jeder Spieler spielt so viele Jahre zu 52 Wochen mit den Tippscheinen pro Woche aus dem Hauptfenster und spielt nach einem Jackpot weiter</translation>
    </message>
    <message>
        <source>For a bu&amp;dget of</source>
        <translation>Mit einem &amp;Budget von</translation>
    </message>
    <message>
        <source>Each player plays until this many dollars are spent on tickets, and plays on after a jackpot</source>
        <translation>Jeder Spieler spielt, bis so viele Dollar für Tippscheine ausgegeben sind, und spielt nach einem Jackpot weiter</translation>
    </message>
    <message>
        <source>Years of play</source>
        <translation>Spieljahre</translation>
    </message>
    <message>
        <source> year</source>
        <translation> Jahr</translation>
    </message>
    <message>
        <source> years</source>
        <translation> Jahre</translation>
    </message>
    <message>
        <source>Budget in dollars</source>
        <translation>Budget in Dollar</translation>
    </message>
    <message>
        <source>Dollars each player spends on tickets: a free replay costs nothing, and prizes are not played again</source>
        <translation>Dollar, die jeder Spieler für Tippscheine ausgibt: Ein Freispiel kostet nichts, und Gewinne werden nicht wieder eingesetzt</translation>
    </message>
    <message>
        <source>prizes kept, not played again</source>
        <translation>Gewinne behalten, nicht wieder eingesetzt</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tippscheine</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Diagramm nach</translation>
    </message>
    <message>
        <source>Chart &amp;by:</source>
        <translation>&amp;Diagramm nach:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Players ahead and with a jackpot</source>
        <translation>Spieler im Gewinn und mit Jackpot</translation>
    </message>
    <message>
        <source>What a lifetime of play did</source>
        <translation>Was ein Leben lang Spielen brachte</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save &amp;Table…</source>
        <translation>&amp;Tabelle speichern…</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>many-players.csv</source>
        <translation>viele-spieler.csv</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Save C&amp;hart…</source>
        <translation>Diagramm spei&amp;chern…</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>many-players.png</source>
        <translation>viele-spieler.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Save P&amp;layers…</source>
        <translation>Sp&amp;ieler speichern…</translation>
    </message>
    <message>
        <source>Save Players</source>
        <translation>Spieler speichern</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>spieler.csv</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 von %2 Spielern</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, noch etwa %1</translation>
    </message>
</context>
<context>
    <name>PlayedOdds</name>
    <message>
        <source>a free ticket</source>
        <translation>ein Freispiel</translation>
    </message>
    <message>
        <source>%1 million</source>
        <translation>%1 Millionen</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 zu %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Mega %1</source>
        <translation>Mega %1</translation>
    </message>
    <message>
        <source> (no numbers chosen: the numbers held since the start or Clear, a ticket that can never win the jackpot)</source>
        <translation> (keine Zahlen gewählt: die seit dem Start oder „Löschen“ gehaltenen Zahlen, ein Tippschein, der nie den Jackpot gewinnen kann)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Matches&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Pays&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;A quick pick&lt;/th&gt;</source>
        <translation>&lt;table align=&quot;center&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Richtige&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Gewinn&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Ein Quicktipp&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th align=&quot;right&quot;&gt;Your ticket&lt;/th&gt;</source>
        <translation>&lt;th align=&quot;right&quot;&gt;Ihr Tippschein&lt;/th&gt;</translation>
    </message>
    <message>
        <source>%1 and Mega</source>
        <translation>%1 und Mega</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;In short:&lt;/b&gt; here a quick pick wins the jackpot about once in %1 tickets; the table above says %2.</source>
        <translation>&lt;p&gt;&lt;b&gt;Kurz gesagt:&lt;/b&gt; Hier gewinnt ein Quicktipp den Jackpot etwa einmal in %1 Tippscheinen; die Tabelle oben nennt %2.</translation>
    </message>
    <message>
        <source> That is about %1 times as often.</source>
        <translation> Das ist etwa %1-mal so oft.</translation>
    </message>
    <message>
        <source> One quick pick played on every ticket waits %1 tickets on average for its jackpot; half of them win within %2.&lt;/p&gt;</source>
        <translation> Ein einziger Quicktipp, auf jedem Tippschein gespielt, wartet im Durchschnitt %1 Tippscheine auf seinen Jackpot; die Hälfte dieser Quicktipps gewinnt innerhalb von %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Why:&lt;/b&gt; they differ from the table for two reasons. Every main number is matched against all six drawn numbers, the Mega number included; and the ticket&apos;s Mega number is found among the drawn main numbers as well as in the Mega draw. So a ticket wins in more ways than the table counts, how many depending on its numbers: one whose main numbers are all 28 or more, which the Mega draw never gives, wins the jackpot about as the table says; most tickets win it far more often.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Warum:&lt;/b&gt; Die Chancen weichen aus zwei Gründen von der Tabelle ab. Jede Hauptzahl wird mit allen sechs gezogenen Zahlen verglichen, die Megazahl eingeschlossen; und die Megazahl des Tippscheins wird unter den gezogenen Hauptzahlen ebenso gefunden wie in der Mega-Ziehung. Ein Tippschein gewinnt also auf mehr Arten, als die Tabelle zählt, und wie viele, hängt von seinen Zahlen ab: Einer, dessen Hauptzahlen alle 28 oder größer sind – solche gibt die Mega-Ziehung nie –, gewinnt den Jackpot etwa so oft, wie die Tabelle sagt; die meisten Tippscheine gewinnen ihn weit öfter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Why:&lt;/b&gt; this program&apos;s draw gives 1 and 40 half the chance of the other numbers, and a quick pick picks its numbers the same way: a ticket with 1 or 40 on it wins less often than the table says, one without them more often.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Warum:&lt;/b&gt; Die Ziehung dieses Programms gibt 1 und 40 nur die halbe Chance der anderen Zahlen, und ein Quicktipp wählt seine Zahlen auf dieselbe Weise: Ein Tippschein mit 1 oder 40 gewinnt seltener, als die Tabelle sagt, einer ohne sie öfter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The details:&lt;/b&gt; the odds below are exact to the last digit shown for the way this program draws. Each number comes from a random value that takes one of 16,777,216 values (2 to the power 24), and a number&apos;s chance is how many of those values give it.</source>
        <translation>&lt;p&gt;&lt;b&gt;Die Einzelheiten:&lt;/b&gt; Die Chancen unten sind für die Art, wie dieses Programm zieht, bis auf die letzte gezeigte Stelle exakt. Jede Zahl entsteht aus einem Zufallswert, der einen von 16.777.216 Werten annimmt (2 hoch 24), und die Chance einer Zahl ergibt sich daraus, wie viele dieser Werte sie liefern.</translation>
    </message>
    <message>
        <source> The draw turns a value between 0 and 1 into a number by multiplying it by 39, adding 1 and rounding: only the values within half a step of either end round to 1 or to 40, where every other number gets a whole step.</source>
        <translation> Die Ziehung macht aus einem Wert zwischen 0 und 1 eine Zahl, indem sie ihn mit 39 multipliziert, 1 addiert und rundet: Nur die Werte, die höchstens einen halben Schritt von einem der beiden Enden entfernt sind, runden auf 1 oder auf 40, während jede andere Zahl einen ganzen Schritt erhält.</translation>
    </message>
    <message>
        <source> Each quick pick has its own odds, so the average wait above is not one over the average chance.&lt;/p&gt;</source>
        <translation> Jeder Quicktipp hat seine eigenen Chancen, daher ist die durchschnittliche Wartezeit oben nicht eins geteilt durch die durchschnittliche Chance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your ticket now: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ihr Tippschein jetzt: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Statistics (Help menu) shows the same odds beside the run&apos;s own counts.&lt;/p&gt;</source>
        <translation>&lt;p&gt;„Statistik“ (Menü „Hilfe“) zeigt dieselben Chancen neben den eigenen Zählungen des Laufs.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Play to Win</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Start playing the tickets chosen</source>
        <translation>Die gewählten Tippscheine spielen</translation>
    </message>
    <message>
        <source>&amp;Quick Pick</source>
        <translation>&amp;Quicktipp</translation>
    </message>
    <message>
        <source>Play one set of random numbers, starting at once</source>
        <translation>Einen Satz Zufallszahlen spielen, sofort beginnend</translation>
    </message>
    <message>
        <source>Quick Pick &amp;Every Game</source>
        <translation>Quicktipp &amp;je Spiel</translation>
    </message>
    <message>
        <source>Play new random numbers on every ticket; Play to Win starts</source>
        <translation>Auf jedem Tippschein neue Zufallszahlen spielen; „Spielen“ startet</translation>
    </message>
    <message>
        <source>Play &amp;Own Numbers</source>
        <translation>&amp;Eigener Tipp</translation>
    </message>
    <message>
        <source>Play the numbers typed into the number boxes</source>
        <translation>Die in die Zahlenfelder eingetragenen Zahlen spielen</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Stop the run; press again to carry on</source>
        <translation>Den Lauf anhalten; erneut drücken, um weiterzuspielen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Stop and start over with empty figures</source>
        <translation>Anhalten und mit leeren Zahlen von vorn beginnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Das Programm schließen</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>One ticket every 10 ms</source>
        <translation>Ein Tippschein alle 10 ms</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>A thousand tickets every 10 ms</source>
        <translation>Tausend Tippscheine alle 10 ms</translation>
    </message>
    <message>
        <source>&amp;Maximum</source>
        <translation>&amp;Maximal</translation>
    </message>
    <message>
        <source>As many tickets as the machine plays</source>
        <translation>So viele Tippscheine, wie der Rechner schafft</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Show the form larger</source>
        <translation>Das Formular größer zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Show the form smaller</source>
        <translation>Das Formular kleiner zeigen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Show the form as designed</source>
        <translation>Das Formular in seiner entworfenen Größe zeigen</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Fill the window with the form, keeping its proportions</source>
        <translation>Das Fenster mit dem Formular füllen, Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>The rules, the odds and how to play</source>
        <translation>Die Regeln, die Chancen und wie man spielt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Who made the program</source>
        <translation>Wer das Programm gemacht hat</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
</context>
<context>
    <name>SharesTableModel</name>
    <message>
        <source>Ended ahead</source>
        <translation>Am Ende im Gewinn</translation>
    </message>
    <message>
        <source>With a jackpot</source>
        <translation>Mit Jackpot</translation>
    </message>
    <message>
        <source>With more than one</source>
        <translation>Mit mehr als einem</translation>
    </message>
    <message>
        <source>about </source>
        <translation>etwa </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Exact odds</source>
        <translation>Exakte Chancen</translation>
    </message>
    <message>
        <source>Players whose net is below 0: they won more than they spent.</source>
        <translation>Spieler, deren Netto unter 0 liegt: Sie haben mehr gewonnen als ausgegeben.</translation>
    </message>
    <message>
        <source>Players who won at least one jackpot; they played on after it.</source>
        <translation>Spieler, die mindestens einen Jackpot gewonnen haben; sie spielten danach weiter.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>These odds differ from the Instructions&apos; table for two reasons: every main number is matched against all six drawn numbers, the Mega number included, and the ticket&apos;s Mega number is found among the drawn main numbers too.</source>
        <translation>Diese Chancen weichen aus zwei Gründen von der Tabelle in der Anleitung ab: Jede Hauptzahl wird mit allen sechs gezogenen Zahlen verglichen, die Megazahl eingeschlossen, und die Megazahl des Tippscheins wird auch unter den gezogenen Hauptzahlen gefunden.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>These odds differ from the Instructions&apos; table because this draw gives %1 a smaller chance than the other numbers.</source>
        <translation>Diese Chancen weichen von der Tabelle in der Anleitung ab, weil diese Ziehung %1 eine kleinere Chance gibt als den anderen Zahlen.</translation>
    </message>
    <message>
        <source>Verdict: none, as the ticket changed during the run; Clear to judge a new one.</source>
        <translation>Befund: keiner, da sich der Tippschein während des Laufs geändert hat; „Löschen“, um einen neuen zu beurteilen.</translation>
    </message>
    <message>
        <source>Verdict: too few tickets yet to judge the run.</source>
        <translation>Befund: noch zu wenige Tippscheine, um den Lauf zu beurteilen.</translation>
    </message>
    <message>
        <source>Verdict: as expected at %1 tickets, the last check.</source>
        <translation>Befund: wie erwartet bei der letzten Prüfung nach %1 Tippscheinen.</translation>
    </message>
    <message>
        <source>Verdict: unusual: an outcome came up that these odds say never can.</source>
        <translation>Befund: ungewöhnlich: Ein Ergebnis trat auf, das nach diesen Chancen nie auftreten kann.</translation>
    </message>
    <message>
        <source>Verdict: unusual at %1 tickets: watched throughout, fewer than one sound run in a million is called unusual this far off.</source>
        <translation>Befund: ungewöhnlich bei %1 Tippscheinen: Bei Beobachtung über den ganzen Lauf wird weniger als einer von einer Million einwandfreien Läufen so weit abseits ungewöhnlich genannt.</translation>
    </message>
    <message>
        <source>Verdict: unusual at %1 tickets: watched throughout, at most about one sound run in %2 is called unusual this far off.</source>
        <translation>Befund: ungewöhnlich bei %1 Tippscheinen: Bei Beobachtung über den ganzen Lauf wird höchstens etwa einer von %2 einwandfreien Läufen so weit abseits ungewöhnlich genannt.</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistik - %1</translation>
    </message>
    <message>
        <source>Counts cover every ticket since Clear. %1</source>
        <translation>Die Zählungen umfassen jeden Tippschein seit „Löschen“. %1</translation>
    </message>
    <message>
        <source>One test over all outcomes together. A sound run is called unusual in at most one run in 100, however often you look; tickets sharing a draw are allowed for.</source>
        <translation>Ein Test über alle Ergebnisse zusammen. Ein einwandfreier Lauf wird in höchstens einem von 100 Läufen ungewöhnlich genannt, wie oft Sie auch nachsehen; Tippscheine derselben Ziehung sind berücksichtigt.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>How many of the ticket&apos;s five main numbers were drawn, and whether its Mega number was</source>
        <translation>Wie viele der fünf Hauptzahlen des Tippscheins gezogen wurden und ob seine Megazahl gezogen wurde</translation>
    </message>
    <message>
        <source>How many of the ticket&apos;s five numbers were drawn</source>
        <translation>Wie viele der fünf Zahlen des Tippscheins gezogen wurden</translation>
    </message>
    <message>
        <source>Came up</source>
        <translation>Aufgetreten</translation>
    </message>
    <message>
        <source>Tickets since Clear with this outcome</source>
        <translation>Tippscheine seit „Löschen“ mit diesem Ergebnis</translation>
    </message>
    <message>
        <source>Once in … so far</source>
        <translation>Einmal in … bisher</translation>
    </message>
    <message>
        <source>Tickets played for each time it came up, so far</source>
        <translation>Gespielte Tippscheine je Auftreten, bisher</translation>
    </message>
    <message>
        <source>Once in … expected</source>
        <translation>Einmal in … erwartet</translation>
    </message>
    <message>
        <source>Tickets for each time it comes up at the exact odds of the ticket being played</source>
        <translation>Tippscheine je Auftreten nach den exakten Chancen des gespielten Tippscheins</translation>
    </message>
    <message>
        <source>Usual count</source>
        <translation>Übliche Anzahl</translation>
    </message>
    <message>
        <source>99 sound runs in 100 of this length count it within this range; each row on its own, so in a sound run one row or another often falls outside. Tickets sharing a draw (several a week, new numbers every game) spread more widely</source>
        <translation>99 von 100 einwandfreien Läufen dieser Länge zählen es in diesem Bereich; jede Zeile für sich, daher fällt in einem einwandfreien Lauf oft die eine oder andere Zeile heraus. Tippscheine derselben Ziehung (mehrere pro Woche, neue Zahlen in jedem Spiel) streuen weiter</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Net: dollars spent on tickets less prizes won (below 0: ahead)</source>
        <translation>Netto: für Tippscheine ausgegebene Dollar abzüglich der Gewinne (unter 0: im Gewinn)</translation>
    </message>
    <message>
        <source>Chart of the net, dollars spent less prizes won, against tickets played</source>
        <translation>Diagramm des Nettos, ausgegebene Dollar abzüglich der Gewinne, über den gespielten Tippscheinen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save &amp;Table…</source>
        <translation>&amp;Tabelle speichern…</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>statistics.csv</source>
        <translation>statistik.csv</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Save C&amp;hart…</source>
        <translation>Diagramm spei&amp;chern…</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>cost.png</source>
        <translation>kosten.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Exact odds: the average over quick picks, a new ticket every game</source>
        <translation>Exakte Chancen: der Durchschnitt über Quicktipps, ein neuer Tippschein in jedem Spiel</translation>
    </message>
    <message>
        <source>Exact odds: shown from the first ticket on</source>
        <translation>Exakte Chancen: ab dem ersten Tippschein gezeigt</translation>
    </message>
    <message>
        <source>, Mega %1</source>
        <translation>, Mega %1</translation>
    </message>
    <message>
        <source>Exact odds for the ticket %1</source>
        <translation>Exakte Chancen für den Tippschein %1</translation>
    </message>
    <message>
        <source>Tickets played: %1</source>
        <translation>Gespielte Tippscheine: %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Tickets played</source>
        <translation>Gespielte Tippscheine</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>a new quick pick every ticket</source>
        <translation>ein neuer Quicktipp auf jedem Tippschein</translation>
    </message>
    <message>
        <source>own numbers</source>
        <translation>eigene Zahlen</translation>
    </message>
    <message>
        <source>no numbers chosen, a ticket that can never win</source>
        <translation>keine Zahlen gewählt, ein Tippschein, der nie gewinnen kann</translation>
    </message>
    <message>
        <source>one quick pick</source>
        <translation>ein Quicktipp</translation>
    </message>
    <message>
        <source>None of 5</source>
        <translation>Keine von 5</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 von 5</translation>
    </message>
    <message>
        <source>%1 and Mega</source>
        <translation>%1 und Mega</translation>
    </message>
    <message>
        <source> (millions)</source>
        <translation> (Millionen)</translation>
    </message>
    <message>
        <source> (thousands)</source>
        <translation> (Tausend)</translation>
    </message>
</context>
<context>
    <name>SummaryTableModel</name>
    <message>
        <source>  exact odds</source>
        <translation>  exakte Chancen</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tippscheine</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Spent ($)</source>
        <translation>Einsatz ($)</translation>
    </message>
    <message>
        <source>Won ($)</source>
        <translation>Gewinn ($)</translation>
    </message>
    <message>
        <source>Net ($)</source>
        <translation>Netto ($)</translation>
    </message>
    <message>
        <source>The net by the exact odds of this way of play: the share of all players at or below each figure, and the mean.</source>
        <translation>Das Netto nach den exakten Chancen dieser Spielweise: der Anteil aller Spieler bei oder unter jedem Wert, und der Mittelwert.</translation>
    </message>
    <message>
        <source>Dollars paid for tickets; a free replay is a ticket not paid for.</source>
        <translation>Für Tippscheine bezahlte Dollar; ein Freispiel ist ein nicht bezahlter Tippschein.</translation>
    </message>
    <message>
        <source>Prize dollars won, Vantor&apos;s dollar for each Mega number found included.</source>
        <translation>Gewonnene Dollar, einschließlich Vantors Dollar für jede getroffene Megazahl.</translation>
    </message>
    <message>
        <source>Spent less won: what a player is out of pocket, negative for one who came out ahead.</source>
        <translation>Einsatz abzüglich Gewinn: was ein Spieler aus eigener Tasche verloren hat, negativ für einen, der im Gewinn ist.</translation>
    </message>
    <message>
        <source>Least</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10 %</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90 %</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>1%</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>99%</source>
        <translation>99 %</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Plays the lottery until the jackpot comes up.</source>
        <translation>Spielt Lotto, bis der Jackpot kommt.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version zeigen.</translation>
    </message>
    <message>
        <source>Play a repeatable run: every reseed starts this seed&apos;s stream again, so a quick pick from a fresh window plays lottery-sim&apos;s player 0 of seed S.</source>
        <translation>Einen wiederholbaren Lauf spielen: Jeder Neustart der Zufallszahlen beginnt die Folge dieses Startwerts von vorn, sodass ein Quicktipp aus einem frischen Fenster den Spieler 0 von lottery-sim mit Startwert S spielt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.</source>
        <translation>--seed erwartet eine ganze Zahl von 0 bis 18446744073709551615, nicht „%1“.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="UTF-8"?>
<hotpot-jcloze-file>
<version>6</version>
<data>
<title>A v&amp;#x00E1;rosban</title>
<reading><include-reading>0</include-reading><reading-title></reading-title><reading-text></reading-text></reading>
<gap-fill>&amp;#x003C;p&amp;#x003E;Az asztal lent van, a l&amp;#x00E1;mpa <question-record><question></question><answer><text>fent</text><feedback></feedback><correct>1</correct></answer><answer><text>fenn</text><feedback></feedback><correct>1</correct></answer><clue>A lámpa nem lent van.</clue></question-record>.&amp;#x003C;/p&amp;#x003E;&amp;#x003C;p&amp;#x003E;A port&amp;#x00E1;s <question-record><question></question><answer><text>bent</text><feedback></feedback><correct>1</correct></answer><clue></clue></question-record> van, a sof&amp;#x0151;r &amp;#x003C;b&amp;#x003E;kint&amp;#x003C;/b&amp;#x003E;. &amp;amp;&amp;#x003C;/p&amp;#x003E;&amp;#x003C;p&amp;#x003E;&amp;#x0150;t <question-record><question></question><answer><text>P&amp;#x00E9;ter</text><feedback></feedback><correct>1</correct></answer></question-record>nek h&amp;#x00ED;vj&amp;#x00E1;k.&amp;#x003C;/p&amp;#x003E;</gap-fill>
</data>
<hotpot-config-file>
<jcloze>
<case-sensitive>1</case-sensitive>
<include-hint>1</include-hint>
</jcloze>
</hotpot-config-file>
</hotpot-jcloze-file>

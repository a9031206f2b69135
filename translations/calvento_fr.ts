<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibilityInfoView</name>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Accessibility features</source>
        <translation>Fonctions d’accessibilité</translation>
    </message>
</context>
<context>
    <name>ActingTipsGuide</name>
    <message>
        <source>Pro Acting Techniques</source>
        <translation>Techniques d’acteur de pro</translation>
    </message>
    <message>
        <source>Hollywood secrets to never get caught</source>
        <translation>Les secrets d’Hollywood pour ne jamais se faire prendre</translation>
    </message>
    <message>
        <source>Body Language</source>
        <translation>Langage corporel</translation>
    </message>
    <message>
        <source>Emergency Phrases</source>
        <translation>Phrases d’urgence</translation>
    </message>
    <message>
        <source>Ultimate Technique</source>
        <translation>Technique ultime</translation>
    </message>
    <message>
        <source>The Stanislavski method</source>
        <translation>La méthode Stanislavski</translation>
    </message>
    <message>
        <source>Create a real mental emergency. REALLY imagine that your cat is stuck, your oven is left on, or your child is calling you. Authentic emotion cannot be faked - it must be felt.</source>
        <translation>Créez une vraie urgence mentale. Imaginez VRAIMENT que votre chat est coincé, que votre four est resté allumé ou que votre enfant vous appelle. Une émotion authentique ne se simule pas : elle se ressent.</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Message sent</source>
        <translation>Message envoyé</translation>
    </message>
    <message>
        <source>To %1: %2</source>
        <translation>À %1 : %2</translation>
    </message>
</context>
<context>
    <name>AppIconSelector</name>
    <message>
        <source>App Icon</source>
        <translation>Icône de l’app</translation>
    </message>
    <message>
        <source>AVAILABLE ICONS</source>
        <translation>ICÔNES DISPONIBLES</translation>
    </message>
    <message>
        <source>Choose an icon that matches your preference. The stealth icon is more discreet for public use.</source>
        <translation>Choisissez l’icône qui vous convient. L’icône discrète passe mieux inaperçue en public.</translation>
    </message>
    <message>
        <source>Icon Changed</source>
        <translation>Icône changée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AudioPickerView</name>
    <message>
        <source>Custom audio</source>
        <translation>Audio personnalisé</translation>
    </message>
    <message>
        <source>Import audio file</source>
        <translation>Importer un fichier audio</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Change audio file</source>
        <translation>Changer de fichier audio</translation>
    </message>
    <message>
        <source>Who&apos;s calling?</source>
        <translation>Qui appelle ?</translation>
    </message>
    <message>
        <source>Caller name</source>
        <translation>Nom de l’appelant</translation>
    </message>
    <message>
        <source>Enter caller name</source>
        <translation>Saisissez le nom de l’appelant</translation>
    </message>
    <message>
        <source>This name will appear during the call</source>
        <translation>Ce nom s’affichera pendant l’appel</translation>
    </message>
    <message>
        <source>Use this audio</source>
        <translation>Utiliser cet audio</translation>
    </message>
    <message>
        <source>Configure your custom audio call</source>
        <translation>Configurez votre appel avec votre propre audio</translation>
    </message>
    <message>
        <source>Import your own audio for a more realistic call</source>
        <translation>Importez votre propre audio pour un appel plus réaliste</translation>
    </message>
    <message>
        <source>Audio files (*.mp3 *.m4a *.wav *.aac *.flac *.ogg *.oga *.opus *.aif *.aiff)</source>
        <translation>Fichiers audio (*.mp3 *.m4a *.wav *.aac *.flac *.ogg *.oga *.opus *.aif *.aiff)</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>Audio MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>MPEG-4 audio (*.m4a)</source>
        <translation>Audio MPEG-4 (*.m4a)</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>CallScreen</name>
    <message>
        <source>Can&apos;t talk now. I&apos;ll call you back.</source>
        <translation>Je ne peux pas parler. Je te rappelle.</translation>
    </message>
    <message>
        <source>I&apos;m in a meeting.</source>
        <translation>Je suis en réunion.</translation>
    </message>
    <message>
        <source>On my way.</source>
        <translation>J&apos;arrive.</translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call — %1</source>
        <translation>Appel — %1</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Appel de %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Appel terminé</translation>
    </message>
    <message>
        <source>Photo of %1</source>
        <translation>Photo de %1</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Reply with a message</source>
        <translation>Répondre par un message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CallerEditView</name>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Leave empty to show %1.</source>
        <translation>Laissez vide pour afficher %1.</translation>
    </message>
</context>
<context>
    <name>CallerSection</name>
    <message>
        <source>Who&apos;s calling you?</source>
        <translation>Qui vous appelle ?</translation>
    </message>
    <message>
        <source>Custom audio: %1</source>
        <translation>Audio personnalisé : %1</translation>
    </message>
    <message>
        <source>Custom audio</source>
        <translation>Audio personnalisé</translation>
    </message>
</context>
<context>
    <name>ContactFieldMessages</name>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Un nom compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Use only digits, spaces and - . ( ), with + at the start if needed.</source>
        <translation>Utilisez uniquement des chiffres, des espaces et - . ( ), avec + au début si besoin.</translation>
    </message>
    <message>
        <source>A phone number has at most %1 digits.</source>
        <translation>Un numéro de téléphone compte au plus %1 chiffres.</translation>
    </message>
    <message>
        <source>A phone number has at most %1 characters.</source>
        <translation>Un numéro de téléphone compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A phone number needs at least one digit.</source>
        <translation>Un numéro de téléphone contient au moins un chiffre.</translation>
    </message>
</context>
<context>
    <name>ContactNamesView</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>CUSTOMIZE NAMES</source>
        <translation>PERSONNALISER LES NOMS</translation>
    </message>
    <message>
        <source>Customize the names that will appear during call simulations.</source>
        <translation>Personnalisez les noms qui s’afficheront pendant les appels simulés.</translation>
    </message>
    <message>
        <source>Custom name</source>
        <translation>Nom personnalisé</translation>
    </message>
    <message>
        <source>Reset to default names</source>
        <translation>Revenir aux noms par défaut</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Leave empty to show %1.</source>
        <translation>Laissez vide pour afficher %1.</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Your emergency exit</source>
        <translation>Votre porte de sortie</translation>
    </message>
    <message>
        <source>Usage tips</source>
        <translation>Conseils d’utilisation</translation>
    </message>
    <message>
        <source>Ultra Stealth Mode</source>
        <translation>Mode ultra discret</translation>
    </message>
    <message>
        <source>Activate emergency call</source>
        <translation>Activer l’appel d’urgence</translation>
    </message>
    <message>
        <source>Custom audio</source>
        <translation>Audio personnalisé</translation>
    </message>
    <message>
        <source>Custom delay</source>
        <translation>Délai personnalisé</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Appel programmé</translation>
    </message>
    <message>
        <source>15 sec</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
</context>
<context>
    <name>CountdownBottomSheet</name>
    <message>
        <source>Call scheduled</source>
        <translation>Appel programmé</translation>
    </message>
    <message>
        <source>Keep your phone within reach</source>
        <translation>Gardez votre téléphone à portée de main</translation>
    </message>
    <message>
        <source>Audio plays through earpiece like a real call</source>
        <translation>Le son passe par l’écouteur, comme un vrai appel</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Annuler l’appel</translation>
    </message>
    <message>
        <source>Call in progress...</source>
        <translation>Appel en cours…</translation>
    </message>
    <message>
        <source>until call</source>
        <translation>avant l’appel</translation>
    </message>
</context>
<context>
    <name>CustomAudioCard</name>
    <message>
        <source>Edit custom audio</source>
        <translation>Modifier l’audio personnalisé</translation>
    </message>
    <message>
        <source>Remove custom audio</source>
        <translation>Retirer l’audio personnalisé</translation>
    </message>
</context>
<context>
    <name>CustomAudioEditView</name>
    <message>
        <source>Caller Number</source>
        <translation>Numéro de l’appelant</translation>
    </message>
    <message>
        <source>Leave empty to show %1.</source>
        <translation>Laissez vide pour afficher %1.</translation>
    </message>
</context>
<context>
    <name>CustomDurationPicker</name>
    <message>
        <source>Custom delay</source>
        <translation>Délai personnalisé</translation>
    </message>
    <message>
        <source>Choose the exact duration before the call</source>
        <translation>Choisissez la durée exacte avant l’appel</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
</context>
<context>
    <name>DelayButton</name>
    <message>
        <source>Custom delay</source>
        <translation>Délai personnalisé</translation>
    </message>
</context>
<context>
    <name>DelaySection</name>
    <message>
        <source>Delay before call</source>
        <translation>Délai avant l’appel</translation>
    </message>
    <message>
        <source>Custom delay: %1</source>
        <translation>Délai personnalisé : %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Change custom delay</source>
        <translation>Changer le délai personnalisé</translation>
    </message>
</context>
<context>
    <name>GuideContent</name>
    <message>
        <source>Set the stage</source>
        <translation>Préparez le terrain</translation>
    </message>
    <message>
        <source>Subtle anticipation</source>
        <translation>Une attente subtile</translation>
    </message>
    <message>
        <source>Mention you&apos;re expecting an important call 10 minutes beforehand. Check your phone occasionally. Create anticipation naturally.</source>
        <translation>Dites que vous attendez un appel important 10 minutes avant. Regardez votre téléphone de temps en temps. Créez l’attente naturellement.</translation>
    </message>
    <message>
        <source>Find your spot</source>
        <translation>Trouvez votre place</translation>
    </message>
    <message>
        <source>Strategic position</source>
        <translation>Une position stratégique</translation>
    </message>
    <message>
        <source>Position yourself near an exit. Avoid dead-end corners. Keep your belongings within reach for a quick departure.</source>
        <translation>Placez-vous près d’une sortie. Évitez les coins sans issue. Gardez vos affaires à portée de main pour partir vite.</translation>
    </message>
    <message>
        <source>Perfect volume</source>
        <translation>Le volume parfait</translation>
    </message>
    <message>
        <source>Realistic audio</source>
        <translation>Un son réaliste</translation>
    </message>
    <message>
        <source>The call plays on your sound output. Wear headphones, or hold your Linux phone firmly to your ear, and keep the volume low. No one will hear except you.</source>
        <translation>L’appel passe par votre sortie son. Portez un casque, ou tenez votre téléphone Linux bien contre l’oreille, et gardez le volume bas. Personne d’autre n’entendra.</translation>
    </message>
    <message>
        <source>Crucial timing</source>
        <translation>Le bon moment</translation>
    </message>
    <message>
        <source>Perfect moment</source>
        <translation>Le moment parfait</translation>
    </message>
    <message>
        <source>Use 15 seconds for emergencies, 5 minutes for a planned exit. Natural timing avoids suspicion.</source>
        <translation>15 secondes pour une urgence, 5 minutes pour une sortie prévue. Un timing naturel n’éveille pas les soupçons.</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Soirées</translation>
    </message>
    <message>
        <source>The perfect excuse to leave</source>
        <translation>L’excuse parfaite pour partir</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>Credible professional emergency</source>
        <translation>Une urgence professionnelle crédible</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Rendez-vous</translation>
    </message>
    <message>
        <source>Elegant and polite exit</source>
        <translation>Une sortie élégante et polie</translation>
    </message>
    <message>
        <source>Discussions</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <source>Avoid delicate topics</source>
        <translation>Évitez les sujets délicats</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Discreet trigger</source>
        <translation>Un déclencheur discret</translation>
    </message>
    <message>
        <source>App menu</source>
        <translation>Menu de l’app</translation>
    </message>
    <message>
        <source>Right-click Calvento&apos;s icon</source>
        <translation>Clic droit sur l’icône de Calvento</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s keyboard settings</source>
        <translation>Ouvrez les réglages clavier de votre bureau</translation>
    </message>
    <message>
        <source>Create a shortcut with Calvento</source>
        <translation>Créez un raccourci avec Calvento</translation>
    </message>
    <message>
        <source>Choose your key combination</source>
        <translation>Choisissez votre combinaison de touches</translation>
    </message>
    <message>
        <source>Press your keys to trigger!</source>
        <translation>Appuyez sur vos touches pour déclencher !</translation>
    </message>
    <message>
        <source>Emotional Transition</source>
        <translation>Transition émotionnelle</translation>
    </message>
    <message>
        <source>Gradually shift from engaged to concerned</source>
        <translation>Passez peu à peu de l’intérêt à l’inquiétude</translation>
    </message>
    <message>
        <source>Start by smiling normally</source>
        <translation>Commencez par sourire normalement</translation>
    </message>
    <message>
        <source>Look at the screen with surprise</source>
        <translation>Regardez l’écran avec surprise</translation>
    </message>
    <message>
        <source>Slightly furrow your brows</source>
        <translation>Froncez légèrement les sourcils</translation>
    </message>
    <message>
        <source>Answer with a worried tone</source>
        <translation>Répondez d’un ton inquiet</translation>
    </message>
    <message>
        <source>Credible Dialogue</source>
        <translation>Un dialogue crédible</translation>
    </message>
    <message>
        <source>Create a realistic one-sided conversation</source>
        <translation>Jouez une conversation réaliste à une seule voix</translation>
    </message>
    <message>
        <source>Pause naturally between phrases</source>
        <translation>Marquez des pauses naturelles entre les phrases</translation>
    </message>
    <message>
        <source>Vary your intonation</source>
        <translation>Variez votre intonation</translation>
    </message>
    <message>
        <source>Include &apos;Yes&apos;, &apos;Okay&apos;, &apos;I understand&apos;</source>
        <translation>Glissez des « Oui », « D’accord », « Je comprends »</translation>
    </message>
    <message>
        <source>End with a clear confirmation</source>
        <translation>Terminez par une confirmation claire</translation>
    </message>
    <message>
        <source>The Strasberg Method</source>
        <translation>La méthode Strasberg</translation>
    </message>
    <message>
        <source>Professional acting technique - Affective memory</source>
        <translation>Technique d’acteur professionnelle - la mémoire affective</translation>
    </message>
    <message>
        <source>Recall a real past emergency</source>
        <translation>Rappelez-vous une vraie urgence passée</translation>
    </message>
    <message>
        <source>Feel the authentic emotion</source>
        <translation>Ressentez l’émotion authentique</translation>
    </message>
    <message>
        <source>Let your body react naturally</source>
        <translation>Laissez votre corps réagir naturellement</translation>
    </message>
    <message>
        <source>Your stress will be 100% authentic</source>
        <translation>Votre stress sera 100 % authentique</translation>
    </message>
    <message>
        <source>Step away naturally from the group</source>
        <translation>Éloignez-vous naturellement du groupe</translation>
    </message>
    <message>
        <source>Press phone firmly against your ear</source>
        <translation>Tenez le téléphone bien contre l’oreille</translation>
    </message>
    <message>
        <source>Frown = serious call</source>
        <translation>Sourcils froncés = appel sérieux</translation>
    </message>
    <message>
        <source>Walk while talking for more realism</source>
        <translation>Marchez en parlant pour plus de réalisme</translation>
    </message>
    <message>
        <source>Yes mom, I&apos;m coming right away!</source>
        <translation>Oui maman, j’arrive tout de suite !</translation>
    </message>
    <message>
        <source>What?! Now? I&apos;m coming...</source>
        <translation>Quoi ?! Maintenant ? J’arrive…</translation>
    </message>
    <message>
        <source>Okay doctor, I&apos;m coming immediately</source>
        <translation>D’accord docteur, j’arrive immédiatement</translation>
    </message>
    <message>
        <source>Don&apos;t worry, I&apos;ll handle it. Coming.</source>
        <translation>Ne t’inquiète pas, je m’en occupe. J’arrive.</translation>
    </message>
    <message>
        <source>Choose a delay</source>
        <translation>Choisissez un délai</translation>
    </message>
    <message>
        <source>Select the time before triggering the simulation</source>
        <translation>Choisissez le temps avant le déclenchement de la simulation</translation>
    </message>
    <message>
        <source>Select a contact</source>
        <translation>Choisissez un contact</translation>
    </message>
    <message>
        <source>Choose who will &quot;call&quot; you in the simulation</source>
        <translation>Choisissez qui vous « appellera » dans la simulation</translation>
    </message>
    <message>
        <source>Start the simulation</source>
        <translation>Lancez la simulation</translation>
    </message>
    <message>
        <source>Press the button to schedule the call</source>
        <translation>Appuyez sur le bouton pour programmer l’appel</translation>
    </message>
    <message>
        <source>Answer the call</source>
        <translation>Répondez à l’appel</translation>
    </message>
    <message>
        <source>When the call arrives, pick up like a real call</source>
        <translation>Quand l’appel arrive, décrochez comme pour un vrai appel</translation>
    </message>
    <message>
        <source>Neutral and professional interface</source>
        <translation>Interface neutre et professionnelle</translation>
    </message>
    <message>
        <source>Discreet gray colors</source>
        <translation>Des couleurs grises discrètes</translation>
    </message>
    <message>
        <source>Professional training</source>
        <translation>Formation professionnelle</translation>
    </message>
    <message>
        <source>Practice responding to customer calls</source>
        <translation>Entraînez-vous à répondre aux appels de clients</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Enseignement</translation>
    </message>
    <message>
        <source>Simulations for learning communications</source>
        <translation>Des simulations pour apprendre à communiquer</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Support tool for social anxiety</source>
        <translation>Un outil d’aide face à l’anxiété sociale</translation>
    </message>
    <message>
        <source>Creative production</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Create realistic call scenes for your videos</source>
        <translation>Tournez des scènes d’appel réalistes pour vos vidéos</translation>
    </message>
    <message>
        <source>Theater and film</source>
        <translation>Théâtre et cinéma</translation>
    </message>
    <message>
        <source>Digital props for performances</source>
        <translation>Des accessoires numériques pour la scène</translation>
    </message>
    <message>
        <source>Screen reader compatible</source>
        <translation>Compatible avec les lecteurs d’écran</translation>
    </message>
    <message>
        <source>The app works with the Orca screen reader</source>
        <translation>L’app fonctionne avec le lecteur d’écran Orca</translation>
    </message>
    <message>
        <source>Dynamic text</source>
        <translation>Texte dynamique</translation>
    </message>
    <message>
        <source>Full support for system text sizes</source>
        <translation>Suit entièrement la taille du texte du système</translation>
    </message>
    <message>
        <source>Large touch areas</source>
        <translation>De grandes zones tactiles</translation>
    </message>
    <message>
        <source>Buttons and controls easy to use</source>
        <translation>Des boutons et commandes faciles à utiliser</translation>
    </message>
    <message>
        <source>Hearing aid support</source>
        <translation>Aides auditives</translation>
    </message>
    <message>
        <source>Calls play on the sound output chosen in your desktop&apos;s settings, hearing devices included</source>
        <translation>Les appels passent par la sortie son choisie dans les réglages de votre bureau, appareils auditifs compris</translation>
    </message>
    <message>
        <source>A ringing screen that names no app</source>
        <translation>Un écran d&apos;appel qui ne nomme aucune app</translation>
    </message>
</context>
<context>
    <name>GuideHeader</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>QuickStartGuide</name>
    <message>
        <source>Master Calvento</source>
        <translation>Maîtrisez Calvento</translation>
    </message>
    <message>
        <source>The essentials for a perfect exit</source>
        <translation>L’essentiel pour une sortie parfaite</translation>
    </message>
    <message>
        <source>🎯 Pro Tip</source>
        <translation>🎯 Astuce de pro</translation>
    </message>
    <message>
        <source>Leave Calvento in the background before the call: it rings in its own call window, on top of your other windows.</source>
        <translation>Laissez Calvento en arrière-plan avant l’appel : il sonne dans sa propre fenêtre d’appel, au-dessus de vos autres fenêtres.</translation>
    </message>
    <message>
        <source>Perfect Scenarios</source>
        <translation>Scénarios parfaits</translation>
    </message>
</context>
<context>
    <name>SeeMoreCard</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>More callers</source>
        <translation>Plus d’appelants</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Tout voir</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>DISCRETION</source>
        <translation>DISCRÉTION</translation>
    </message>
    <message>
        <source>✓ Ultra stealth mode is enabled. The interface is now neutral and professional for discreet use in public.</source>
        <translation>✓ Le mode ultra discret est activé. L’interface est maintenant neutre et professionnelle, pour un usage discret en public.</translation>
    </message>
    <message>
        <source>Enable this mode to make the app more discreet with neutral colors and generic names.</source>
        <translation>Activez ce mode pour rendre l’app plus discrète, avec des couleurs neutres et des noms génériques.</translation>
    </message>
    <message>
        <source>Ultra Stealth Mode</source>
        <translation>Mode ultra discret</translation>
    </message>
    <message>
        <source>Enabled - Discreet interface</source>
        <translation>Activé - Interface discrète</translation>
    </message>
    <message>
        <source>Disabled - Standard interface</source>
        <translation>Désactivé - Interface standard</translation>
    </message>
    <message>
        <source>Neutral and professional interface</source>
        <translation>Interface neutre et professionnelle</translation>
    </message>
    <message>
        <source>Gray colors for maximum discretion</source>
        <translation>Couleurs grises pour un maximum de discrétion</translation>
    </message>
    <message>
        <source>CUSTOMIZATION</source>
        <translation>PERSONNALISATION</translation>
    </message>
    <message>
        <source>Customize names and appearance for your simulations.</source>
        <translation>Personnalisez les noms et l’apparence de vos simulations.</translation>
    </message>
    <message>
        <source>Customize contacts</source>
        <translation>Personnaliser les contacts</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Icône de l’app</translation>
    </message>
    <message>
        <source>HELP &amp; SUPPORT</source>
        <translation>AIDE ET ASSISTANCE</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Use cases</source>
        <translation>Cas d’usage</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d’aide</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>MENTIONS LÉGALES</translation>
    </message>
    <message>
        <source>All legal documents are available on our website.</source>
        <translation>Tous les documents légaux sont disponibles sur notre site web.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Your Rights</source>
        <translation>Vos droits</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Calvento - Professional call simulator</source>
        <translation>Calvento - Simulateur d’appel professionnel</translation>
    </message>
    <message>
        <source>Calls that never name the app</source>
        <translation>Des appels qui ne nomment jamais l&apos;app</translation>
    </message>
    <message>
        <source>RINGTONE</source>
        <translation>SONNERIE</translation>
    </message>
    <message>
        <source>The system ringtone sounds like any other call on this device.</source>
        <translation>La sonnerie du système sonne comme tout autre appel sur cet appareil.</translation>
    </message>
    <message>
        <source>System ringtone</source>
        <translation>Sonnerie du système</translation>
    </message>
    <message>
        <source>The ringtone of the sound theme</source>
        <translation>La sonnerie du thème sonore</translation>
    </message>
    <message>
        <source>Not installed here: the classic tone rings</source>
        <translation>Absente ici : la sonnerie classique retentit</translation>
    </message>
    <message>
        <source>Classic tone</source>
        <translation>Sonnerie classique</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ShortcutSetupView</name>
    <message>
        <source>Find your keyboard shortcuts</source>
        <translation>Trouvez vos raccourcis clavier</translation>
    </message>
    <message>
        <source>Open Shortcuts</source>
        <translation>Ouvrir les raccourcis</translation>
    </message>
    <message>
        <source>Add the Calvento command</source>
        <translation>Ajoutez la commande Calvento</translation>
    </message>
    <message>
        <source>Setup complete!</source>
        <translation>Configuration terminée !</translation>
    </message>
    <message>
        <source>Shortcut Setup</source>
        <translation>Configuration du raccourci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s keyboard settings:</source>
        <translation>Ouvrez les réglages clavier de votre bureau :</translation>
    </message>
    <message>
        <source>GNOME: Settings &gt; Keyboard &gt; View and Customize Shortcuts &gt; Custom Shortcuts</source>
        <translation>GNOME : Paramètres &gt; Clavier &gt; Afficher et personnaliser les raccourcis &gt; Raccourcis personnalisés</translation>
    </message>
    <message>
        <source>KDE Plasma: System Settings &gt; Shortcuts</source>
        <translation>KDE Plasma : Configuration du système &gt; Raccourcis</translation>
    </message>
    <message>
        <source>Other desktops: the keyboard shortcuts in their settings</source>
        <translation>Autres bureaux : les raccourcis clavier dans leurs réglages</translation>
    </message>
    <message>
        <source>Create a new custom shortcut</source>
        <translation>Créez un nouveau raccourci personnalisé</translation>
    </message>
    <message>
        <source>Calvento cannot open this desktop&apos;s keyboard settings. Open them by hand, as the first step says.</source>
        <translation>Calvento ne peut pas ouvrir les réglages clavier de ce bureau. Ouvrez-les vous-même, comme l’indique la première étape.</translation>
    </message>
    <message>
        <source>1. Click &apos;+&apos; or &apos;Add&apos; to add a shortcut</source>
        <translation>1. Cliquez sur « + » ou « Ajouter » pour ajouter un raccourci</translation>
    </message>
    <message>
        <source>2. Name it &apos;Calvento&apos;</source>
        <translation>2. Nommez-le « Calvento »</translation>
    </message>
    <message>
        <source>3. Command: calvento emergency</source>
        <translation>3. Commande : calvento emergency</translation>
    </message>
    <message>
        <source>4. Set the key combination you want</source>
        <translation>4. Choisissez la combinaison de touches voulue</translation>
    </message>
    <message>
        <source>Another caller or delay: calvento trigger --contact mom --delay thirty</source>
        <translation>Autre appelant ou délai : calvento trigger --contact mom --delay thirty</translation>
    </message>
    <message>
        <source>You can now trigger a call with your key combination</source>
        <translation>Vous pouvez maintenant déclencher un appel avec votre combinaison de touches</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>SimpleCallerCard</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SoundTriggerGuide</name>
    <message>
        <source>Key Trigger</source>
        <translation>Déclencheur clavier</translation>
    </message>
    <message>
        <source>Ring a call without opening Calvento</source>
        <translation>Faites sonner un appel sans ouvrir Calvento</translation>
    </message>
    <message>
        <source>Available triggers</source>
        <translation>Déclencheurs disponibles</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configuration rapide</translation>
    </message>
    <message>
        <source>3 minutes to configure everything</source>
        <translation>3 minutes pour tout configurer</translation>
    </message>
    <message>
        <source>Configure now</source>
        <translation>Configurer maintenant</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Comment ça marche</translation>
    </message>
    <message>
        <source>Always test in private before real use!</source>
        <translation>Testez toujours en privé avant un vrai usage !</translation>
    </message>
</context>
<context>
    <name>TipsView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Setup</source>
        <translation>Configuration du raccourci</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Prise en main</translation>
    </message>
    <message>
        <source>Key Trigger</source>
        <translation>Déclencheur clavier</translation>
    </message>
    <message>
        <source>Pro Techniques</source>
        <translation>Techniques de pro</translation>
    </message>
</context>
<context>
    <name>TrackingConsentPrompt</name>
    <message>
        <source>Count how you use Calvento?</source>
        <translation>Compter comment vous utilisez Calvento ?</translation>
    </message>
    <message>
        <source>Calvento can keep a count of what you do in it, such as scheduling a call or opening the settings, to learn which parts matter. The counts stay on this computer and are never sent anywhere. You are asked only once.</source>
        <translation>Calvento peut compter ce que vous y faites, comme programmer un appel ou ouvrir les réglages, pour savoir quelles parties comptent. Ces comptes restent sur cet ordinateur et ne sont jamais envoyés nulle part. La question n’est posée qu’une fois.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
</context>
<context>
    <name>TutorialView</name>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>How to use Calvento</source>
        <translation>Comment utiliser Calvento</translation>
    </message>
    <message>
        <source>Learn how to use the call simulator for your professional and personal needs.</source>
        <translation>Apprenez à utiliser le simulateur d’appel pour vos besoins professionnels et personnels.</translation>
    </message>
    <message>
        <source>Ultra Stealth Mode</source>
        <translation>Mode ultra discret</translation>
    </message>
    <message>
        <source>Enable stealth mode in settings for:</source>
        <translation>Activez le mode discret dans les réglages pour :</translation>
    </message>
</context>
<context>
    <name>UseCasesView</name>
    <message>
        <source>Use Cases</source>
        <translation>Cas d’usage</translation>
    </message>
    <message>
        <source>LEGITIMATE USES</source>
        <translation>USAGES LÉGITIMES</translation>
    </message>
</context>
</TS>
